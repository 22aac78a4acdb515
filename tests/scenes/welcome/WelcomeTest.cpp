/*
 * Takes the welcome screen from the first start to the hub: waiting for the synchronisation,
 * registering a device or an account, logging in with a password or a saved token, and returning
 * after a logout. Each step goes through the real panels, and the proxy holds, refuses or garbles
 * replies where a test asks for it. A queued fault is used up by one request, so the next attempt
 * reaches the server. The token file in the document folder carries a login from one start to the
 * next.
 */
#include <filesystem>

#include "base/Files.h"
#include "engine/Director.h"
#include "support/ClientTest.h"

using namespace support;

namespace {

class Welcome : public ClientTest {
protected:
    std::string tokenPath() const { return documentDir() + "TolmekToken.json"; }

    // The password contains quotation marks and a space, so it also shows that such characters
    // survive the way to the server.
    void fillInRegistration(const std::string& account, const std::string& repeatedPassword) {
        type("input_register_username", account);
        type("input_register_pwd", "dew \"drop\"");
        type("input_register_pwdre", repeatedPassword);
        type("input_register_email", "fern@example.org");
    }

    void logInAs(const std::string& account, const std::string& password) {
        type("input_login_username", account);
        type("input_login_pwd", password);
        tapAndSettle("login_button");
    }

    void expectNotice(std::string_view text) {
        EXPECT_TRUE(showsText(text)) << testing::PrintToString(shownTexts());
        // Notices come with one of two buttons, and the one on screen is tapped so that the panel
        // below is free again.
        tapAndSettle(isShown("button_ok") ? "button_ok" : "button_ok_mid");
    }

    void expectInHubAs(const std::string& nickname) {
        EXPECT_EQ(user().getNickname(), nickname);
        EXPECT_EQ(scene()->getSceneModel(), RScene::EScene_Main);
    }
};

}  // namespace

TEST_F(Welcome, TheStartAreaWaitsForTheSynchronisationAndTogglesTheLogo) {
    proxy.on("/resources/md5", Fault::hold());
    start();
    stepUntil([&] { return logged("do sync objects"); });
    // The held reply cannot arrive before its release, so waiting for replies is off in between
    // and on again afterwards.
    setWaitsForReplies(false);
    advance(0.5F);
    screenshot("welcome_waiting");
    // A tap during the synchronisation must open nothing.
    tapAt({20, 20});
    EXPECT_FALSE(isShown("panel_popup") || isShown("start_hint"));

    proxy.release();
    setWaitsForReplies(true);
    reachStartScreen(*this);
    screenshot("welcome_start");
    EXPECT_GT(takeLoudness(), 0);

    tapAndSettle("panel_screen");
    screenshot("welcome_choice");
    EXPECT_FALSE(isShown("image_logo"));
    // A tap beside the panel closes the choice and brings the logo back.
    tapAt({20, 20});
    EXPECT_TRUE(isShown("image_logo"));
    EXPECT_FALSE(isShown("quick_login"));
}

TEST_F(Welcome, DecliningTheUpdateEndsTheGame) {
    start({.downloaded = false});
    waitFor("cancelBtn");
    tap("cancelBtn");
    EXPECT_TRUE(engine::Director::getInstance().hasEnded());
}

TEST_F(Welcome, ANewDeviceRegistersWithARolledNicknameAndIsKnownAtTheNextStart) {
    reachLoginChoice(*this);
    tapAndSettle("quick_login");
    screenshot("welcome_new_device");
    tapAndSettle("button_skip");
    // No nickname has been entered yet, so the first attempt is turned down.
    tapAndSettle("register_device");
    expectNotice("Please use letters");

    tap("button_dice");
    advance(1);
    screenshot("welcome_nickname");
    // The rolled name is kept, because the refusal below must leave it in the field for the second
    // attempt.
    const std::string nickname = textOf("input_device_nickname");
    proxy.on("/device/register", Fault::refuse(110005));
    tapAndSettle("register_device");
    expectNotice("choose another name");
    tapAndSettle("register_device");
    expectInHubAs(nickname);

    restart();
    reachLoginChoice(*this);
    proxy.on("/device/login", Fault::refuse(100099));
    // The texts before the tap are kept to show that the refused login leaves the screen as it
    // was. It must not lead to a new registration either, as the next tap logs in under the same
    // nickname.
    const std::vector<std::string> choice = shownTexts();
    tapAndSettle("quick_login");
    EXPECT_EQ(shownTexts(), choice) << "a refusal other than the unknown device shows nothing";
    tapAndSettle("quick_login");
    expectInHubAs(nickname);
}

TEST_F(Welcome, ANewAccountChoosesANicknameAndItsSavedTokenLogsInNextTime) {
    reachLoginChoice(*this);
    tapAndSettle("kestrun_login");
    tapAndSettle("login_back/register_button");
    fillInRegistration(kSampleAccount, "dew");
    screenshot("welcome_register");
    tapAndSettle("register_back/register_button");
    expectNotice("do not match");
    // Differing passwords are caught on the client, before any request for an account goes out.
    EXPECT_TRUE(proxy.requests("/account/").empty());

    fillInRegistration(kSampleAccount, "dew \"drop\"");
    tapAndSettle("register_back/register_button");
    expectNotice("name is taken");
    fillInRegistration("fern", "dew \"drop\"");
    tapAndSettle("register_back/register_button");
    type("input_device_nickname", "蕨 Fern");
    tapAndSettle("register_device");
    expectInHubAs("蕨 Fern");
    // The file is compared character by character, spaces included.
    EXPECT_EQ(base::readFile(tokenPath()), R"({ "token" : ")" + servers().getTolmekToken() + R"(" })");
    using std::filesystem::perms;
    // Equality means that neither the group nor others may read the token.
    EXPECT_EQ(std::filesystem::status(tokenPath()).permissions(), perms::owner_read | perms::owner_write);

    // After the restart the saved token is enough: one tap leads to the hub with nothing typed.
    restart();
    reachLoginChoice(*this);
    tapAndSettle("kestrun_login");
    expectInHubAs("蕨 Fern");
}

TEST_F(Welcome, AnAccountLogsInOnlyWithItsPasswordAndAWholeReply) {
    // The token here is a number and not a string, so it counts as none and the tap opens the
    // login panel.
    documents().write("TolmekToken.json", R"({"token": 7})");
    reachLoginChoice(*this);
    tapAndSettle("kestrun_login");
    logInAs(kSampleAccount, "sunflower");
    expectNotice("password is wrong");
    screenshot("welcome_login");
    // The password must not appear in clear among the texts on screen.
    EXPECT_FALSE(showsText("sunflower"));

    // Each attempt uses up one of the three. The first fails at the token and never gets to the
    // login, so the second meets the empty answer and the third the one without a user. The fourth
    // finds none left.
    proxy.on("/oauth/token", Fault::http(200, "{}", "TOLMEK_STATUS: 0\r\n"));
    proxy.on("/tolmek/login", Fault::answer(""));
    proxy.on("/tolmek/login", Fault::answer(R"({"token": "but no user"})"));
    for (int attempt = 0; attempt < 3; ++attempt) {
        logInAs(kSampleAccount, kSamplePassword);
        expectNotice("could not be read");
        // A reply that lacks a part must not leave a half logged-in user behind.
        EXPECT_FALSE(user().hasId());
    }
    logInAs(kSampleAccount, kSamplePassword);
    expectInHubAs("Aster");
}

TEST_F(Welcome, ASavedTokenIsDeletedWhenRefusedButNotWhenTheReplyIsGarbled) {
    documents().write("TolmekToken.json", R"({ "token" : "expired" })");
    reachLoginChoice(*this);
    proxy.on("/tolmek/login", Fault::http(200));
    tapAndSettle("kestrun_login");
    expectNotice("could not be read");
    // An unreadable reply says nothing about the token, so the file stays and the next tap sends
    // it again.
    EXPECT_TRUE(base::isFile(tokenPath()));

    tapAndSettle("kestrun_login");
    expectNotice("has expired");
    // The server's refusal has removed the token, so this tap opens the login panel instead of
    // trying it once more.
    tapAndSettle("kestrun_login");
    EXPECT_TRUE(isShown("login_button"));
    tapAndSettle("button_quit");
    EXPECT_TRUE(isShown("quick_login"));
}

TEST_F(Welcome, SkippingTheAccountAfterItsNicknamePanelRegistersTheDevice) {
    reachLoginChoice(*this);
    tapAndSettle("quick_login");
    tapAndSettle("button_go_register");
    fillInRegistration("fern", "dew \"drop\"");
    tapAndSettle("register_back/register_button");
    ASSERT_TRUE(isShown("register_device"));
    // The tap beside the nickname panel gives up the account. The next registration must then be
    // for the device, although the panel was opened for an account.
    tapAt({20, 20});

    logInAsNewPlayer(*this);
    EXPECT_EQ(proxy.requests("/device/register").size(), 1U);
    EXPECT_TRUE(proxy.requests("/tolmek/register").empty());
}

TEST_F(Welcome, AfterALogoutItOpensThePanelOfTheQuitTypeAndChecksNoFiles) {
    logInWithoutHub();
    game().setAwardStatus(EMainScene_AwardStatus_MainPopups);
    for (const auto& [quitType, panel] :
         {std::pair(EQuitType_QuitSystem, "selectlogin_back"), std::pair(EQuitType_RegSystem, "register_back")}) {
        // The quit type must be set before the logout, since the welcome screen chooses its panel
        // by it.
        game().setQuitType(quitType);
        game().logout();
        settle();
        EXPECT_TRUE(isShown(panel));
        EXPECT_FALSE(isShown("image_logo") || isShown("start_hint"));
    }
    // The logout must clear this flag, or the popups would count as already shown for the next
    // player.
    EXPECT_FALSE(game().isAwardStatusSet(EMainScene_AwardStatus_MainPopups));
    EXPECT_TRUE(proxy.requests("/files/").empty());
}

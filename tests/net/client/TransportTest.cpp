/*
 * Puts faults in the way of single requests and checks what the player sees, which callbacks run
 * and what the client holds afterwards. A test sets the fault for a path, makes the call, lets
 * things settle and reads the screen and `statuses`, where the callbacks leave their numbers. The
 * requests differ in how they take a failure: with a notice, with a hint, with a question about
 * trying again, or by passing the status on. The last tests look at the log and at the tables read
 * at the start.
 */
#include <algorithm>

#include "model/Records.h"
#include "net/stores/MailCache.h"
#include "net/stores/MusicCache.h"
#include "scenes/flow/ForeverUICom.h"
#include "support/ClientTest.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kUnreadable = "The server gave an answer that could not be read. Please try again.";

// Counts only texts that are equal as a whole, so 1 also proves that a notice did not come up
// twice.
long timesShown(const std::string& text) {
    const std::vector<std::string> texts = shownTexts();
    return std::count(texts.begin(), texts.end(), text);
}

using Transport = ClientTest;

}  // namespace

TEST_F(Transport, AFailedRequestShowsWhyAndChangesNothing) {
    logInWithoutHub();
    // A copy, so that the comparison at the end is with the state before the failures.
    const auto scores = *stores().getMusicCache()->getSchemeScores();
    // A refusal without a text of its own, such as 5, falls back to kUnreadable, while the HTTP
    // status 599 shows its bare number. The two broken lists begin with a good entry, so a client
    // that stored entries while still reading would be caught by the comparison of the scores.
    const std::vector<std::pair<Fault, std::string>> cases = {
        {Fault::refuse(100004), "You do not have enough Gold."},
        {Fault::refuse(5), kUnreadable},
        {Fault::http(200), kUnreadable},
        {Fault::garble(), kUnreadable},
        {Fault::answer("[{\"schemeId\": 11}, {\"schemeId\": "), kUnreadable},
        {Fault::answer(R"([{"schemeId": 11}, {"schemeId": "x"}])"), kUnreadable},
        {Fault::http(500), "The server ran into trouble. Please try again."},
        {Fault::http(599), "599"},
    };
    for (const auto& [fault, text] : cases) {
        proxy.on("/user/schemes", fault);
        servers().getSchemeScore(noteStatus());
        settle();
        EXPECT_EQ(timesShown(text), 1) << text;
        EXPECT_FALSE(isShown("button_yes")) << text;
        // Closes the notice, or the next case would count this one's text too.
        tapAndSettle("button_ok_mid");
    }
    EXPECT_THAT(statuses, IsEmpty());
    EXPECT_TRUE(*stores().getMusicCache()->getSchemeScores() == scores);

    // Unlike the plain 200 above, this reply has a status line, and that makes it a success.
    proxy.on("/user/schemes", Fault::http(200, "four", "RGAME-STATUS: 0\r\n"));
    servers().getSchemeScore(noteStatus());
    awaitReplies();
    EXPECT_THAT(statuses, ElementsAre(0)) << "the cipher text of nothing is an empty success";
}

TEST_F(Transport, ARequestThatPassesEveryStatusShowsNoneOfThem) {
    logInWithoutHub();
    // The refusal keeps its number on the way to the callback; the three replies that cannot be
    // read arrive as -10000.
    for (const Fault& fault : {Fault::refuse(100013), Fault::garble(), Fault::answer("{"), Fault::http(200)}) {
        proxy.on("/experience/query", fault);
        servers().getStudySchemes(noteStatus());
    }
    settle();
    EXPECT_THAT(statuses, ElementsAre(100013, -10000, -10000, -10000));
    EXPECT_FALSE(isShown("button_ok_mid"));
}

TEST_F(Transport, ABackgroundRequestHintsAndLeavesAnothersOverlayUp) {
    logInWithoutHub();
    proxy.on("/emails", Fault::dropBefore());
    // Holds the purchase open while the mail request fails, so the overlay still up at that moment
    // is the purchase's.
    proxy.on("/goods/", Fault::hold());
    servers().getMailsFromServer(noteStatus());
    servers().buyGoodsByID(401, {});
    step();
    EXPECT_TRUE(showsText("cannot be reached"));
    EXPECT_FALSE(isShown("button_yes") || isShown("button_ok_mid"));
    EXPECT_TRUE(game().getForeverUICom()->isCommunicating());
    proxy.release();
    settle();

    proxy.on("/emails", Fault::refuse(100013));
    servers().getMailsFromServer(noteStatus());
    settle();
    EXPECT_EQ(timesShown("That is not unlocked yet."), 2) << "the hint and the notice";
    EXPECT_THAT(statuses, IsEmpty());
}

TEST_F(Transport, YesSendsEveryLostRequestAgainInOrderAndNoReleasesThem) {
    logInWithoutHub();
    int failures = 0;
    const auto loseThree = [&] {
        // Three faults for three requests, so each is lost once and a second sending goes through.
        proxy.on("/", Fault::dropBefore(), 3);
        // Each callback leaves its own number instead of the status, which makes the order
        // visible.
        servers().buyGoodsByID(401, [this](int) { statuses.push_back(1); });
        servers().getUsers({10001}, [this](int) { statuses.push_back(2); });
        servers().download(
            "prop.zip", [this](int, const std::string&) { statuses.push_back(3); }, {}, [&] { ++failures; });
        settle();
        tapAndSettle("button_ok_mid");
    };
    const int gold = user().getGold();

    loseThree();
    EXPECT_EQ(failures, 0) << "the question is still open";
    tapAndSettle("button_cancel");
    EXPECT_EQ(failures, 1);
    EXPECT_THAT(statuses, IsEmpty());

    loseThree();
    tapAndSettle("button_yes");
    EXPECT_THAT(statuses, ElementsAre(1, 2, 3));
    EXPECT_EQ(failures, 1);
    // Paid once, though two purchases were asked for: the first was given up before it had reached
    // the server.
    EXPECT_EQ(user().getGold(), gold - 60);
    EXPECT_EQ(server().user(kSampleUserId).getGold(), gold - 60);
    EXPECT_FALSE(game().getForeverUICom()->isCommunicating());
}

TEST_F(Transport, AQuestionThatLeftWithItsSceneIsNotAnsweredByALaterYes) {
    logInWithoutHub();
    proxy.on("/goods/", Fault::dropBefore());
    servers().buyGoodsByID(401, {});
    settle();
    // Takes the open question away with its scene; the yes further down must belong to the new
    // request alone.
    goToScene(RScene::EScene_WelcomePage);

    proxy.on("/users", Fault::dropBefore());
    servers().getUsers({10001}, noteStatus());
    settle();
    tapAndSettle("button_ok_mid");
    tapAndSettle("button_yes");
    EXPECT_THAT(statuses, ElementsAre(0));
    EXPECT_EQ(proxy.requests("/goods/").size(), 1U);
}

TEST_F(Transport, APollOvertakenByTheNextLoginDoesNotReachTheNewPlayer) {
    logInWithoutHub();
    // Neither call waits for the other, so the mails are asked for under the old login and
    // answered after the new one.
    servers().registWithDeviceCode("other", "Other", {});
    servers().getMailsFromServer({});
    awaitReplies();
    EXPECT_EQ(user().getNickname(), "Other");
    EXPECT_THAT(*stores().getMailCache()->getMails(), IsEmpty());
    EXPECT_TRUE(logged("/user/emails?osId=0&version=1.0.0 was sent for an earlier login; its reply is dropped"));
}

TEST_F(Transport, TheLogHoldsNoCredential) {
    logInAsNewPlayer(*this);
    logInAsSamplePlayer(*this);
    // Shows first that the address was logged at all; without that, the missing texts below would
    // prove nothing.
    EXPECT_TRUE(logged("/oauth/token?app_key=sorvane_dev&app_secret=***&osId=0"));
    for (const std::string& secret : {std::string("5f1c0de5"), std::string("testdevice"), std::string("test-device"),
                                      std::string(kSamplePassword), game()._userInfo.getToken()}) {
        EXPECT_FALSE(logged(secret)) << secret;
    }
}

TEST_F(Transport, MissingConfigurationStopsTheStartAndNamesTheFile) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Config/http_error_code.json", "{}"},
        {"Config/game_error_code.json", ""},
        {"Config/HttpLocation.json", R"({"logical": "a", "file": "b", "account": "c"})"},
    };
    for (const auto& [file, text] : cases) {
        assets().write(file, text);
        EXPECT_FALSE(tryToStart());
        EXPECT_TRUE(logged("cannot start: " + file)) << file;
        stop();
    }
}

TEST_F(Transport, ATableWithoutTheFallbackTextShowsTheNumber) {
    assets().write("Config/game_error_code.json",
                   R"([{"statusCode": 1, "description": "first"}, {"statusCode": 1, "description": "second"}, 4])");
    start();
    EXPECT_EQ(servers().getGameServerErrorCodeMsg(1), "first");
    EXPECT_EQ(servers().getGameServerErrorCodeMsg(77), "77");
}

#include <httplib.h>

#include "net/login/Credentials.h"
#include "support/ClientTest.h"
#include "support/steps/HubSteps.h"

// What a player meets when a token that his game holds is refused, or when a login's reply is lost while the game still
// holds the token before.

namespace {

using namespace support;
using namespace std::chrono_literals;

constexpr const char* kNoAnswer = "The server did not answer. Try again?";
constexpr const char* kLoggedOut = "You are no longer logged in. Please log in again.";
constexpr const char* kSavedLoginExpired = "Your saved login has expired. Please log in again.";

class LoginTokens : public ClientTest {
protected:
    /// The token that the game sent with its latest request to the game server.
    std::string latestToken() const {
        const std::vector<SeenRequest> seen = proxy.requests("/user/");
        for (auto request = seen.rbegin(); request != seen.rend(); ++request) {
            for (const std::string& line : request->headerLines) {
                if (line.starts_with("token:") && line.size() > 6) {
                    return line.substr(6);
                }
            }
        }
        return "";
    }

    /// The game server's status for a request with that token, sent past the game and the proxy.
    int statusWithToken(const std::string& token) {
        httplib::Client http(server().address());
        const auto reply = http.Get(std::string(server::kGameBase) + "/user/emails", {{"token", token}});
        return reply ? std::stoi(reply->get_header_value("RGAME-STATUS")) : -1;
    }

    void logInWithPassword() {
        tapAndSettle("kestrun_login");
        type("input_login_username", kSampleAccount);
        type("input_login_pwd", kSamplePassword);
        tap("login_button");
        waitForScene(RScene::EScene_Main);
        settle();
        closeStartPanels(*this);
    }
};

TEST_F(LoginTokens, ASavedAccessTokenThatIsRefusedLeadsBackToTheLoginWithTheGamesMessage) {
    const struct {
        const char* name;
        std::function<void()> refuse;
    } refusals[] = {
        {"a month old", [&] { server().advance(24h * 30); }},
        {"five newer ones issued to other devices",
         [&] {
             for (int count = 0; count < 5; ++count) {
                 servers().tolmekLogin(kSampleAccount, kSamplePassword, "tolmek", noteStatus());
                 awaitReplies();
             }
             EXPECT_THAT(statuses, testing::Each(0));
         }},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        logInAsSamplePlayer(*this);
        ASSERT_TRUE(TokenFile(documentDir()).exists());
        refusal.refuse();
        restart();
        reachLoginChoice(*this);
        tapAndSettle("kestrun_login");
        EXPECT_TRUE(showsText(kSavedLoginExpired));
        screenshot("login_saved_token_refused");
        EXPECT_FALSE(TokenFile(documentDir()).exists());
        tapAndSettle("button_ok");
        EXPECT_FALSE(showsText(kSavedLoginExpired));
        logInWithPassword();
        EXPECT_TRUE(TokenFile(documentDir()).exists());
    }
}

/// The game's minute of mail and gift polls goes on after a logout, with the token of the session before.
TEST_F(LoginTokens, ALoginReplyLostAndWaitedOnAtTheRetryBoxBringsNoOtherMessage) {
    logInAsSamplePlayer(*this);
    const std::string before = latestToken();
    ASSERT_FALSE(before.empty());
    reachLoginChoice(*this);
    proxy.forgetRequests();
    proxy.on("/user/tolmek/login", Fault::dropAfter());
    tap("kestrun_login");
    stepUntil([] { return showsText(kNoAnswer); });
    settle();
    // The retry box, with the notice of the lost connection over it.
    const std::vector<std::string> retryBox = shownTexts();
    advance(70);
    EXPECT_THAT(proxy.requests("/user/emails"), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(latestToken(), before) << "the polls went with the token before";
    EXPECT_EQ(shownTexts(), retryBox);
    EXPECT_FALSE(showsText(kLoggedOut));
    screenshot("login_retry_after_the_polls");

    tapAndSettle("button_ok_mid");
    tap("button_yes");
    waitForScene(RScene::EScene_Main);
    settle();
    EXPECT_FALSE(showsText(kLoggedOut));
    closeStartPanels(*this);
    advance(61);
    EXPECT_FALSE(showsText(kLoggedOut));
    const std::string latest = latestToken();
    EXPECT_NE(latest, before);
    EXPECT_EQ(statusWithToken(latest), 0);
    EXPECT_EQ(statusWithToken(before), 100001);
}

}  // namespace

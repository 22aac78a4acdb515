/*
 * Drives the game from any state to a logged-in hub, and compares what the client held before a
 * login with what the login brings. The public functions share one path: reachLoginChoice, then a
 * login up to its reply, then waitForHub. The stop between reply and hub matters, because there
 * the guide can be marked as finished and the server's values can be read before the hub acts on
 * them.
 */
#include "support/Logins.h"

#include <gmock/gmock.h>

#include "net/login/Credentials.h"
#include "scenes/start/welcome/RSceneWelcomePage.h"
#include "support/Holdings.h"
#include "support/steps/HubSteps.h"
#include "ui/guide/RUIComGuide.h"

namespace support {
namespace {

/// More often than any step is shown.
constexpr int kFinishedCount = 9;

/// Taps the button that logs in, and returns as soon as the user has arrived: the hub is not built yet.
void tapUntilLoggedIn(GameDriver& driver, std::string_view path) {
    driver.tap(path);
    driver.stepUntil([&] { return !isShown("panel_popup"); });
}

void finishGuide(RGame& game) {
    std::vector<model::GuidePos> record;
    // Gives an entry to each position, named "P0", "P1" and so on, with a count of 9.
    for (int position = 0; position < GuideProgress::kPositionCount; ++position) {
        record.emplace_back("P" + std::to_string(position), kFinishedCount);
    }
    game.getRUIComGuide()->initGuidePos(record);
    game.getRUIComGuide()->saveGuidePosData();
}

void waitForHub(GameDriver& driver, StartPanels panels = StartPanels::Closed) {
    driver.waitForScene(RScene::EScene_Main);
    driver.settle();
    if (panels == StartPanels::Closed) {
        closeStartPanels(driver);
    }
}

void logInWithSampleAccount(GameDriver& driver) {
    // With a saved token the first tap logs in directly. Without one it opens the form for name
    // and password.
    const bool hasSavedToken = TokenFile(driver.documentDir()).read().has_value();
    if (hasSavedToken) {
        tapUntilLoggedIn(driver, "kestrun_login");
        return;
    }
    driver.tapAndSettle("kestrun_login");
    driver.type("input_login_username", kSampleAccount);
    driver.type("input_login_pwd", kSamplePassword);
    tapUntilLoggedIn(driver, "login_button");
}

/// The client learns of recovered stamina a moment after the server has granted it.
void waitOutStaminaRecovery(GameDriver& driver) {
    constexpr int kLongestLoginMs = 10'000;
    // Leaves more than ten seconds on the server's clock before the next recovery, so that none
    // falls between the two snapshots. With the clock at 1,000,000 a recovery at 1,010,000 still
    // waits, and one at 1,010,001 passes.
    driver.stepUntil([&] { return driver.user().getRecoveryTime() > driver.server().nowMs() + kLongestLoginMs; });
}

// Must be asked while the player is still logged in, since it reads the current user's id. A saved
// token also rules out a device login.
bool isDevicePlayer(GameDriver& driver) {
    return driver.user().getId() != kSampleUserId && !TokenFile(driver.documentDir()).read();
}

/// Up to the moment at which the login's reply has been taken over.
void logInUntilReply(GameDriver& driver, bool byDevice) {
    reachLoginChoice(driver);
    if (byDevice) {
        tapUntilLoggedIn(driver, "quick_login");
    } else {
        logInWithSampleAccount(driver);
    }
}

}  // namespace

void reachStartScreen(GameDriver& driver) {
    if (!driver.isStarted()) {
        driver.start();
    }
    driver.waitForScene(RScene::EScene_WelcomePage);
    const auto& page = dynamic_cast<RSceneWelcomePage&>(*driver.scene());
    // Either the sync ends by itself or the update button asks for a tap first. Waiting for the
    // sync alone would hang in the second case.
    driver.stepUntil([&] { return page.isSyncDone() || isShown("updateBtn"); });
    if (!page.isSyncDone()) {
        driver.tap("updateBtn");
        driver.stepUntil([&] { return page.isSyncDone(); });
    }
    driver.settle();
}

void reachLoginChoice(GameDriver& driver) {
    // Only a logged-in player can log out. In all other cases the way leads over the start screen,
    // whose tap opens the same choice.
    if (driver.isStarted() && driver.user().hasId()) {
        driver.settle();
        driver.game().setQuitType(EQuitType_QuitSystem);
        driver.game().logout();
    } else {
        reachStartScreen(driver);
        driver.tap("panel_screen");
    }
    driver.settle();
}

int logInAsNewPlayer(GameDriver& driver, Guide guide, const std::string& nickname, StartPanels panels) {
    reachLoginChoice(driver);
    driver.tapAndSettle("quick_login");
    driver.tap("button_skip");
    driver.type("input_device_nickname", nickname);
    tapUntilLoggedIn(driver, "register_device");
    // Has to happen before the hub is built, or the hub would meet a player whose guide is still
    // fresh.
    if (guide == Guide::Finished) {
        finishGuide(driver.game());
    }
    waitForHub(driver, panels);
    return driver.user().getId();
}

void logInAsSamplePlayer(GameDriver& driver, StartPanels panels) {
    reachLoginChoice(driver);
    logInWithSampleAccount(driver);
    waitForHub(driver, panels);
}

void logInAgain(GameDriver& driver) {
    logInUntilReply(driver, isDevicePlayer(driver));
    waitForHub(driver);
}

void comeBackAfter(GameDriver& driver, std::chrono::hours absence) {
    // Asked before the restart, which ends the session that the answer depends on. The clock also
    // moves first, so that the new login takes place after the absence.
    const bool byDevice = isDevicePlayer(driver);
    driver.server().advance(absence);
    driver.restart();
    logInUntilReply(driver, byDevice);
    waitForHub(driver);
}

std::vector<std::string> differencesAfterLogin(GameDriver& driver) {
    waitOutStaminaRecovery(driver);
    // Lets requests in flight finish, so that their results are part of the client's snapshot.
    driver.settle();
    const Holdings client = holdingsOf(driver.game());
    logInUntilReply(driver, isDevicePlayer(driver));
    // Reads the same client stores, which now hold the login's reply. Waiting for the hub first
    // could let its own requests change them.
    const Holdings server = holdingsOf(driver.game());
    waitForHub(driver);
    return differences(client, server);
}

void expectClientMatchesServer(GameDriver& driver) {
    EXPECT_THAT(differencesAfterLogin(driver), testing::IsEmpty());
}

}  // namespace support

#include "support/Logins.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "core/util/StrTool.h"
#include "net/login/Credentials.h"
#include "net/stores/AlbumCache.h"
#include "net/stores/FriendCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/PieceCache.h"
#include "net/stores/PropCache.h"
#include "scenes/start/welcome/RSceneWelcomePage.h"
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

std::string sorted(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return StrTool::toJsonString(ids);
}

/// What the client holds of the player, by name, so that a difference reads well.
using Holdings = std::map<std::string, std::string>;

void addUser(Holdings& held, const model::User& user) {
    const std::map<std::string, int> numbers = {
        {"level", user.getLevel()},
        {"experience", user.getExperience()},
        {"gold", user.getGold()},
        {"brokenChart", user.getBrokenChart()},
        {"muscle", user.getMuscle()},
        {"worn head image", user.getCurrentHeadImage()},
        {"story gate", user.getCurrentStoryGate()},
        {"challenge gate", user.getCurrentChallengeGate()},
        {"month card award taken", user.getIsReceiveSuperAward() ? 1 : 0},
    };
    for (const auto& [name, number] : numbers) {
        held[name] = std::to_string(number);
    }
    held["power"] = StrTool::sprintf("%.4g", user.getPower());
    held["worn equipment"] = StrTool::toJsonString(user.getCurrentEquip());
    held["equipment"] = sorted(user.getUserEquipIds());
    held["sign-in days"] = sorted(user.getLoginAward().getReceivedDays());
    for (const model::UserHeadImage& image : user.getUserHeadImages()) {
        held["head image " + std::to_string(image.getHeadImageId())] += image.getHeadImageQuality();
    }
}

void addStores(Holdings& held, GameCache& stores) {
    held["albums"] = sorted(*stores.getAlbumCache()->getUserAlbums());
    held["friends"] = sorted(stores.getFriendCache()->getFriendsId());
    for (const auto& [id, prop] : *stores.getPropCache()->getUserProps()) {
        if (prop.getCount() != 0) {
            held["prop " + std::to_string(id)] = std::to_string(prop.getCount());
        }
    }
    for (const auto& [type, pieces] : *stores.getPieceCache()->getAllPieces()) {
        for (const auto& [id, piece] : pieces) {
            if (piece.getPieceNumber() != 0) {
                held[StrTool::sprintf("pieces %d of type %d", id, type)] = std::to_string(piece.getPieceNumber());
            }
        }
    }
    stores.getMusicCache()->delStudySchemes();
    for (const auto& [id, score] : *stores.getMusicCache()->getSchemeScores()) {
        held["chart " + std::to_string(id)] =
            StrTool::sprintf("%s, score %d, accuracy %.4g, honour %d", score.getUnlockFlag() ? "open" : "locked",
                             score.getMultipleScore(), score.getProfessionScore(), score.getHonour());
    }
}

Holdings holdingsOf(RGame& game) {
    Holdings held;
    addUser(held, game.getUser());
    addStores(held, *game.getGameCache());
    return held;
}

/// Up to the moment at which the login's reply has been taken over.
void logInAgainUntilReply(GameDriver& driver) {
    const bool isDevicePlayer = driver.user().getId() != kSampleUserId && !TokenFile(driver.documentDir()).read();
    reachLoginChoice(driver);
    if (isDevicePlayer) {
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
    driver.stepUntil([&] { return page.isSyncDone() || isShown("updateBtn"); });
    if (!page.isSyncDone()) {
        driver.tap("updateBtn");
        driver.stepUntil([&] { return page.isSyncDone(); });
    }
    driver.settle();
}

void reachLoginChoice(GameDriver& driver) {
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
    logInAgainUntilReply(driver);
    waitForHub(driver);
}

void expectClientMatchesServer(GameDriver& driver) {
    driver.settle();
    Holdings client = holdingsOf(driver.game());
    logInAgainUntilReply(driver);
    Holdings server = holdingsOf(driver.game());
    Holdings everything = client;
    everything.insert(server.begin(), server.end());
    for (const auto& [name, value] : everything) {
        EXPECT_EQ(client[name], server[name]) << name;
    }
    waitForHub(driver);
}

}  // namespace support

/*
 * Walks through the game's screens in one fixed order and calls a visitor at each. The rows hold
 * their steps as functions, so building the lists touches nothing in the game; `tourScreens` runs
 * the steps row by row. Many rows begin by closing what the row before left open, even across two
 * lists, so moving, adding or removing a row means checking the steps of the next one. A proxy
 * between the game and its server can hold a song's download back, which keeps the loading scene
 * up for its visit.
 */
#include "bench/support/ScreenTour.h"

#include <filesystem>
#include <vector>

#include "play/SongFiles.h"
#include "support/FaultyProxy.h"
#include "support/Fingers.h"
#include "support/Logins.h"
#include "support/steps/HomeSteps.h"
#include "support/steps/HubSteps.h"
#include "support/steps/PropSteps.h"
#include "support/steps/RunSteps.h"
#include "support/steps/ScoreSteps.h"
#include "support/steps/ShopSteps.h"
#include "support/steps/SongSteps.h"
#include "support/steps/StorySteps.h"
#include "ui/hub/RLayerFirstWeekLoginAward.h"
#include "ui/hub/RLayerQuitConfirm.h"

namespace bench {
namespace {

using namespace support;
using Step = std::function<void(GameDriver&)>;

/// The steps lead here from the screen of the row before.
struct Screen {
    // Handed to the visitor once all the steps of the row have run.
    std::string name;
    std::vector<Step> steps;
};

Step tap(const std::string& path) {
    // The path is captured by value, because the step runs long after the lists were built.
    return [=](GameDriver& driver) {
        driver.waitFor(path);
        // Settles before the tap as well as after it, so that a panel which has appeared but still
        // moves is not tapped midway.
        driver.settle();
        driver.tapAndSettle(path);
    };
}

Step hold(const std::string& path) {
    return [=](GameDriver& driver) {
        driver.longPress(path);
        driver.settle();
    };
}

// Lets a fixed time pass instead of settling, for screens that are visited without waiting for
// them to come to rest.
Step waitFor(const std::string& path, float thenSeconds = 1) {
    return [=](GameDriver& driver) {
        driver.waitFor(path);
        driver.advance(thenSeconds);
    };
}

/// A step of tests/support with its arguments.
template <class Function, class... Arguments>
Step step(Function function, Arguments... arguments) {
    // `std::invoke` takes free functions and members of the driver alike:
    // `step(&GameDriver::advance, 0.5F)` ends in `driver.advance(0.5F)`, and `step(openHomeTab,
    // "equip")` in `openHomeTab(driver, "equip")`. The arguments are copied into the step.
    return [=](GameDriver& driver) { std::invoke(function, driver, arguments...); };
}

/// For a window that the sample player has no way to.
template <class Window>
void open(GameDriver& driver) {
    // The window is added to whatever scene is shown when the step runs, so the row before decides
    // where it appears.
    driver.scene()->addChild(Window::create());
    driver.settle();
}

// Has to be the first list, since its first step starts the game.
std::vector<Screen> startScreens() {
    return {
        {"the logo", {step(&GameDriver::start, GameOptions{.downloaded = false}), step(&GameDriver::advance, 0.5F)}},
        {"the update question", {waitFor("updateBtn")}},
        {"the start screen", {reachStartScreen}},
        {"the login choice", {tap("panel_screen")}},
        {"the account login", {tap("kestrun_login")}},
        {"the registration", {tap("login_back/register_button")}},
        {"a new device's notice", {tap("register_back/button_reg_back"), tap("quick_login")}},
        {"the nickname", {tap("pop_notice/button_skip")}},
    };
}

// Restarts the game and logs in as the sample player, so it does not build on the login screens of
// the list before. From then on each row continues from the last: the month card, for example,
// first closes the window of the first week.
std::vector<Screen> hubScreens() {
    return {
        {"a single reward", {&GameDriver::restart, step(logInAsSamplePlayer, StartPanels::Open), waitFor("sure")}},
        {"the sign-in", {tap("sure")}},
        {"the announcements", {tap("panel_sign/button_close")}},
        {"the hub", {tap("closebtn")}},
        {"the first week", {open<RLayerFirstWeekLoginAward>}},
        {"the month card", {tap("panel_login_award/button_close"), tap("button_mouth_card")}},
        {"the top-up", {tap("button_close"), tap("button_gold")}},
        {"a message box over it", {tap("cz_item_btn1")}},
        {"the chests", {tap("button_no"), tap("close_btn"), tap("button_baoxiang")}},
        {"a chest that opens", {tap("pay1/ten_btn"), tap("button_yes")}},
        {"ten rewards", {waitFor("sure")}},
        {"the power board", {tap("sure"), tap("close_btn"), openRankings}},
        {"the level board", {tap("button_ranking_level")}},
        {"a user card", {step(openUserCardOf, "Marigold")}},
        {"its songs", {tap("uc_sbtn3")}},
    };
}

// Its first tap closes the user card that the last row of the hub's list left open, and only then
// does it go back and on to the shop.
std::vector<Screen> shopScreens() {
    return {
        {"the shop's gift packs", {tap("uc_closebtn"), tapBack, step(openShopPage, GoodsType_GiftBag)}},
        {"the shop's albums", {step(openShopPage, GoodsType_Album)}},
        {"the shop's charts", {step(openShopPage, GoodsType_Scheme)}},
        {"the shop's portraits", {step(openShopPage, GoodsType_HeadImage)}},
        {"the shop's gear", {step(openShopPage, GoodsType_Equip)}},
        {"the VIP levels", {tap("button_vip")}},
    };
}

// Begins by going to the main scene, so the VIP levels left open by the shop's list need no
// closing tap.
std::vector<Screen> homeScreens() {
    return {
        {"the home's profile", {step(&GameDriver::goToScene, RScene::EScene_Main), enterUserHome}},
        {"the home's gear", {step(openHomeTab, "equip")}},
        {"the home's portraits", {step(openHomeTab, "headimage")}},
        {"an item card", {hold("chip_hi_layout")}},
        {"an upgrade", {tap("equip_back/button_close"), step(tapInHomeItem, 20, "chip_lo_light"), tap("button_yes")}},
        {"the home's scores", {tap("compose_sure_btn"), step(openHomeTab, "score")}},
        {"the home's friends", {step(openHomeTab, "friend")}},
        {"the home's gifts", {tap("button_donated")}},
        {"the home's mail", {step(openHomeTab, "mail")}},
        {"an open mail", {tap("mails_listview/panel_exp")}},
        {"the home's settings", {tap("panel_mail_info/button_close"), step(openHomeTab, "setting")}},
        {"the quit box", {open<RLayerQuitConfirm>}},
    };
}

/// The loading scene stays only while it fetches a song: this one is fetched again, and held back until the next step.
Step holdTheSongBack(FaultyProxy& proxy) {
    return [&proxy](GameDriver& driver) {
        // The path is worked out when the step runs, from the game as it is then, and not when the
        // list is built.
        std::filesystem::remove(SongFiles(driver.game()).songPath);
        // Has to be in place before the next step of the row starts the song, or the request would
        // pass through at once.
        proxy.on(".ogg", Fault::hold());
        // The held reply cannot come before `letTheSongThrough`, so the driver must not wait for
        // it in between.
        driver.setWaitsForReplies(false);
    };
}

Step letTheSongThrough(FaultyProxy& proxy) {
    // Undoes both settings of `holdTheSongBack`. It is the first step of the row after the loading
    // scene, so that the visit there still finds the download held and the song can then be
    // played.
    return [&proxy](GameDriver& driver) {
        proxy.release();
        driver.setWaitsForReplies(true);
    };
}

// The steps keep a reference to `proxy`, so it must outlive the returned list.
std::vector<Screen> modeScreens(FaultyProxy& proxy) {
    return {
        {"the events", {step(&GameDriver::goToScene, RScene::EScene_ActivityMode)}},
        {"the chapters", {step(&GameDriver::goToScene, RScene::EScene_ChallengeChapter)}},
        {"the gate list", {returnToHub, step(openChapter, 2), step(selectGate, 10)}},
        {"the story mode", {returnToHub, step(enterMode, RScene::EScene_StoryMode)}},
        {"the free mode", {returnToHub, step(enterMode, RScene::EScene_FreeMode)}},
        {"a song card", {hold("music_pic")}},
        {"a chart's best three", {tap("music_property_back/button_close"), tap("button_paihang")}},
        {"a chart's board", {tap("button_more"), tap("button_world_ranklist")}},
        {"the prop selection", {tap("button_ranklist_close"), openPropSelection}},
        {"the loading scene",
         {holdTheSongBack(proxy), startFromPropSelection, step(&GameDriver::waitForScene, RScene::EScene_Loading, 30)}},
        {"the guide over the score",
         {letTheSongThrough(proxy), playSongPerfectly, step(&GameDriver::waitForScene, RScene::EScene_ScoreMark, 30),
          &GameDriver::settle}},
        {"the score", {hearResult, step(&GameDriver::advance, 1)}},
        {"a chapter's result", {step(&GameDriver::goToScene, RScene::EScene_StoryMark), &GameDriver::settle}},
        {"the closing film with its whole cast", {tap("button_continue"), step(&GameDriver::advance, 9)}},
        {"a chapter's title", {step(&GameDriver::goToScene, RScene::EScene_BeforeStory)}},
    };
}

}  // namespace

void tourScreens(GameDriver& driver, const std::function<void(const std::string& name)>& visit) {
    // One request is held back by it, and the rest pass.
    FaultyProxy proxy(driver.server().address());
    // Written before any step runs, so that the game finds the proxy's address when the first row
    // starts it.
    driver.assets().write("Config/HttpLocation.json", LocalServer::httpLocationJsonFor(proxy.address()));
    // The braces build all five lists before the first step runs, which is why a step has to look
    // up anything that depends on the game's state by itself.
    for (const auto& screens : {startScreens(), hubScreens(), shopScreens(), homeScreens(), modeScreens(proxy)}) {
        for (const Screen& screen : screens) {
            for (const Step& next : screen.steps) {
                next(driver);
            }
            // The next row's steps continue from this screen, so a visitor has to leave it as it
            // found it.
            visit(screen.name);
        }
    }
    // Its requests go through the proxy.
    driver.stop();
}

}  // namespace bench

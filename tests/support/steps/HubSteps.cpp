/*
 * Moves a driver between the main hub and the scenes around it. Each loop taps or swipes, lets
 * time pass and then looks at the game again, instead of counting on a fixed number of actions.
 * Loops that could go on for ever in a broken game are mostly bounded by kMostSteps and throw. The
 * usual order is closeStartPanels(), dismissGuide(), then enterMode() or the user bar, and
 * returnToHub() at the end.
 */
#include "support/steps/HubSteps.h"

#include <map>
#include <stdexcept>

#include "engine/widgets/PageView.h"
#include "ui/guide/RUIComGuide.h"

namespace support {
namespace {

// The check comes before the action and uses >, so 13 swipes or back taps are made before the
// throw, and 4 * 12 + 1 = 49 taps on the guide.
constexpr int kMostSteps = 12;
constexpr float kStampSeconds = 0.7F;
constexpr float kSnapSeconds = 0.6F;

// Closing one reward window may reveal another, so this repeats until none is shown.
void confirmRewards(GameDriver& driver) {
    while (isShown("sure")) {
        driver.tapAndSettle("sure");
    }
}

// Both story scenes share one page. A scene without a page makes at() throw std::out_of_range.
std::string pageOf(SceneIds::EScene mode) {
    static const std::map<SceneIds::EScene, std::string> kPages = {
        {SceneIds::EScene_FreeMode, "panel_ziyou"},       {SceneIds::EScene_StoryMode, "panel_juqing"},
        {SceneIds::EScene_BeforeStory, "panel_juqing"},   {SceneIds::EScene_ChallengeChapter, "panel_tiaozhan"},
        {SceneIds::EScene_ActivityMode, "panel_huodong"}, {SceneIds::EScene_UserHome, "panel_gerenxiaowu"},
    };
    return kPages.at(mode);
}

}  // namespace

void closeStartPanels(GameDriver& driver) {
    driver.waitForScene(RScene::EScene_Main);
    driver.settle();
    for (const std::string panel : {"panel_login_award", "panel_sign"}) {
        // Asked afresh for each panel, so a sign panel that appears only once the award panel has
        // closed is still dealt with.
        if (isShown(panel)) {
            driver.advance(kStampSeconds);
            confirmRewards(driver);
            driver.tapAndSettle(panel + "/button_close");
        }
    }
    if (isShown("closebtn")) {
        driver.tapAndSettle("closebtn");
    }
}

void dismissGuide(GameDriver& driver) {
    const RUIComGuide* guide = driver.game().getRUIComGuide();
    for (int taps = 0; guide->isRunning(); ++taps) {
        if (taps > 4 * kMostSteps) {
            throw std::runtime_error("the guide does not end");
        }
        driver.tapAt(engine::kDefaultDesignSize.center());
        driver.settle();
    }
}

void turnHubTo(GameDriver& driver, SceneIds::EScene mode) {
    const auto* pages = find<engine::PageView>("pageview_select_mode");
    const engine::Vec2 middle = centerOf(pages);
    const std::string page = pageOf(mode);
    // Swipes go one way only, 240 units to the left, so a page before the current one is reached
    // only if the carousel comes round.
    for (int swipes = 0; pages->getCurrentPage()->getName() != page; ++swipes) {
        if (swipes > kMostSteps) {
            throw std::runtime_error("the hub does not turn to " + page);
        }
        driver.drag(middle + engine::Vec2(120, 0), middle - engine::Vec2(120, 0));
        // Lets the page snap into place before the loop reads the current page again.
        driver.advance(kSnapSeconds);
    }
}

void enterMode(GameDriver& driver, SceneIds::EScene mode) {
    turnHubTo(driver, mode);
    driver.tapAndSettle(pageOf(mode) + "/image");
}

void enterUserHome(GameDriver& driver) {
    driver.tapAndSettle("panel_show_userdetail");
}

void tapShopButton(GameDriver& driver) {
    driver.tapAndSettle("userinfo_back/button_shop");
}

void tapBack(GameDriver& driver) {
    // The list of chapters has no user bar, but a back button of its own.
    driver.tapAndSettle(isShown("userinfo_back") ? "userinfo_back/button_back" : "button_back");
}

void returnToHub(GameDriver& driver) {
    for (int steps = 0; driver.scene()->getSceneModel() != RScene::EScene_Main; ++steps) {
        if (steps > kMostSteps) {
            throw std::runtime_error("the back button does not lead to the hub");
        }
        // The guide is tapped away before each back tap, because it may start to speak in any
        // scene on the way.
        dismissGuide(driver);
        tapBack(driver);
    }
}

}  // namespace support

/*
 * Takes a driver from the hub through a chapter and a gate into a run, and plays it to the score
 * scene. openChapter(), selectGate(), startRun() and playRunPerfectly() follow one another in that
 * order, each beginning where the one before it leaves off.
 */
#include "support/steps/RunSteps.h"

#include "engine/widgets/ListView.h"
#include "engine/widgets/PageView.h"
#include "support/Fingers.h"
#include "support/steps/HubSteps.h"
#include "support/steps/PropSteps.h"

namespace support {

void openChapter(GameDriver& driver, int chapterId) {
    constexpr engine::Vec2 kSwipe{300, 0};
    enterMode(driver, SceneIds::EScene_ChallengeChapter);
    dismissGuide(driver);
    const auto* carousel = find<engine::PageView>("pageview_chapter");
    const engine::Vec2 middle = centerOf(carousel);
    // Makes at most as many turns as there are pages. The direction follows from the tags, which
    // are taken to grow to the right: from tag 3 to tag 5 the finger moves left by 300.
    for (int turns = carousel->getPageCount(); turns > 0 && carousel->getCurrentPage()->getTag() != chapterId;
         --turns) {
        driver.drag(middle, carousel->getCurrentPage()->getTag() < chapterId ? middle - kSwipe : middle + kSwipe);
        driver.advance(1);
    }
    driver.tap(carousel->getCurrentPage());
    driver.waitForScene(SceneIds::EScene_ChallengeMode);
}

// Gates count from 1, so gate 1 is item 0.
engine::Widget* gateItem(int gateNumber) {
    return find<engine::ListView>("listView_gate")->getItems().at(gateNumber - 1);
}

void selectGate(GameDriver& driver, int gateNumber) {
    driver.tap(gateItem(gateNumber));
    driver.advance(1);
}

void startRun(GameDriver& driver) {
    const RScene* modeScene = driver.scene();
    driver.tapAndSettle("content/start_panel/button_start");
    // The scene is still the same when start has opened the prop selection instead of leaving;
    // that window has a start button of its own.
    if (driver.scene() == modeScene) {
        dismissGuide(driver);
        startFromPropSelection(driver);
    }
}

int playRunPerfectly(GameDriver& driver) {
    int songs = 0;
    while (driver.scene()->getSceneModel() != SceneIds::EScene_ScoreMark) {
        playSongPerfectly(driver);
        // The scene's model is read again only after the turn is over, so the loop tests the scene
        // that follows the song. If the score scene is already open, the result is 0.
        driver.stepUntil([&] { return !driver.game().isTurningScene(); });
        ++songs;
    }
    return songs;
}

}  // namespace support

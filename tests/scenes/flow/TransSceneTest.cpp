/*
 * Plays whole scene switches and reads what happened from one shared log. The scenes and nodes
 * defined here write to that log as they are built, started, drawn and tapped, each scene entry
 * led by the scene's number, so one comparison checks both what happened and in which order. The
 * fixture lets the engine's scheduler drive the switcher, which means that a switch moves on just
 * when a test steps frames. A hook planted before a switch runs inside the constructor of the next
 * scene.
 */
#include <chrono>
#include <future>

#include "base/Files.h"
#include "base/WorkerPool.h"
#include "core/MsgManager.h"
#include "engine/Scheduler.h"
#include "engine/layout/Layout.h"
#include "engine/render/TextureCache.h"
#include "net/stores/Footprint.h"
#include "net/stores/GameCache.h"
#include "scenes/flow/TransScene.h"
#include "support/GameTest.h"

namespace {

using namespace support;
using enum SceneIds::EScene;
using testing::ElementsAre;

// Shared by all tests in the process, so the fixture empties it before each test body.
std::vector<std::string> events;
// Runs once, in the next NotingScene that is built, and is empty again afterwards.
std::function<void(RScene&)> duringInit;

/// Covered by one button, and notes all that happens to it.
class NotingScene : public RScene {
public:
    explicit NotingScene(EScene id) : _id(id) {
        const auto layout = engine::loadLayout("logo/logo.csb");
        layout->setClickCallback([this] { note("tap"); });
        addChild(layout);
        // Noted before the hook runs, so whatever the hook causes stands after "init" in the log.
        note("init");
        // The hook is emptied before it is called, so a scene built later does not run it again.
        callIfSet(std::exchange(duringInit, nullptr), std::ref<RScene>(*this));
    }

    EScene getSceneModel() const override { return _id; }
    // The wrong order gets a text of its own, so a start before the scene is running fails every
    // comparison that expects "begin".
    void scheduleFuncsBegin() override { note(isRunning() ? "begin" : "begin too early"); }
    void addSpriteFrameCache() override { note("frames"); }
    void afterSceneTransOver() override { note("over"); }

private:
    void note(const std::string& event) const { events.push_back(std::to_string(_id) + " " + event); }

    EScene _id;
};

/// Notes the first frame that goes through it while the cover hides it, and the first that draws it.
class DrawnNote : public engine::Node {
protected:
    void draw(engine::Renderer& /*renderer*/, const engine::Affine& /*toWorld*/) override {
        const bool shown = engine::Director::getInstance().getRunningScene()->isDrawnWhole();
        // Picks the flag for the current state and sets it in one step, so each of the two events
        // is noted once per node however many frames are drawn.
        if (!std::exchange(shown ? _drawn : _prepared, true)) {
            events.emplace_back(shown ? "drawn" : "prepared");
        }
    }

private:
    bool _prepared = false;
    bool _drawn = false;
};

// Makes one builder per listed id. The story mode entry is there but builds nothing, which is a
// different case from an id missing in the table.
template <SceneIds::EScene... Ids>
SceneTable notingScenes() {
    return {{Ids, [](RGame*) -> engine::Ref<RScene> { return engine::makeRef<NotingScene>(Ids); }}...,
            {EScene_StoryMode, [](RGame*) { return engine::Ref<RScene>(); }}};
}

class Switcher : public GameTest {
protected:
    Switcher() {
        // The game must be running before the switcher gets its pointer and before anything is
        // scheduled.
        start();
        switcher.emplace(&game(), notingScenes<EScene_Logo, EScene_Main, EScene_UserHome, EScene_ScoreMark,
                                               EScene_Loading, EScene_GamePlay>());
        engine::Director::getInstance().getScheduler().schedule(this, "switch",
                                                                [this](float dt) { switcher->update(dt); });
        switcher->transToScene(EScene_Logo);
        step();
        // Drops the entries of the Logo scene, so that every test starts with an empty log and
        // scene 13 in place.
        events.clear();
    }

    // Also waits out a second switch that was asked for during the first, as long as the switcher
    // reports no pause between them.
    void finish() {
        stepUntil([this] { return !switcher->isSwitching(); });
    }
    void switchTo(SceneIds::EScene id) {
        switcher->transToScene(id);
        finish();
    }

    std::optional<TransScene> switcher;
};

TEST_F(Switcher, BuildsTheSceneBehindACoverThatTakesEveryTouch) {
    // A weak reference, so that the test itself does not keep the old scene alive. It must be
    // empty by the time the new scene has noted its "init".
    const engine::WeakRef<RScene> left = switcher->getCurrentScene();
    switcher->transToScene(EScene_Main);
    advance(0.13F);
    screenshot("cover_half_closed");
    stepUntil([] { return !events.empty(); });
    screenshot("cover_closed");
    EXPECT_EQ(left.get(), nullptr);
    finish();
    EXPECT_THAT(events, ElementsAre("1 init", "1 begin", "1 frames", "1 over"));

    events.clear();
    switcher->transToScene(EScene_GamePlay);
    // Nothing else in this loop moves time on, so it relies on tapAt to step frames. No "tap" may
    // appear in the log until the switch is over.
    while (switcher->isSwitching()) {
        tapAt({568, 320});
    }
    // The play scene gets no "frames" entry, unlike the main scene above.
    EXPECT_THAT(events, ElementsAre("15 init", "15 begin", "15 over"));
    tapAt({568, 320});
    EXPECT_EQ(events.back(), "15 tap");
}

TEST_F(Switcher, DrawsTheShutCoverAloneUntilTheCurtainsPart) {
    duringInit = [](RScene& scene) { scene.addChild(engine::makeRef<DrawnNote>()); };
    switcher->transToScene(EScene_Main);
    while (switcher->isSwitching()) {
        step();
        // Drawn by hand after each step, since DrawnNote notes nothing unless its draw is called.
        engine::Director::getInstance().draw();
    }
    // What it makes as it is first drawn, such as glyphs, is made behind the cover.
    EXPECT_THAT(events, ElementsAre("1 init", "prepared", "1 begin", "1 frames", "drawn", "1 over"));
}

TEST_F(Switcher, TheCurtainsPartOnlyOverPicturesThatAreReady) {
    // With the workers busy elsewhere, the frames of the shut cover make ready a picture that no scene had loaded.
    std::promise<void> letGo;
    const std::shared_future<void> held = letGo.get_future().share();
    for (int worker = 0; worker < 2; ++worker) {
        // Each job copies the shared future, so one promise frees them both. The limit of ten
        // seconds keeps a failing test from blocking the pool for good.
        base::WorkerPool::shared().post([held] { held.wait_for(std::chrono::seconds(10)); });
    }
    engine::Ref<engine::Texture> picture;
    duringInit = [&](RScene&) {
        picture = engine::TextureCache::getInstance().load("UI/commom/backgrounds/dream.png");
    };
    switcher->transToScene(EScene_Main);
    // Stays empty until the scene is first drawn whole, so the check against false also fails if
    // that moment never comes.
    std::optional<bool> decodingWhenShown;
    while (switcher->isSwitching()) {
        step();
        engine::Director& director = engine::Director::getInstance();
        if (!decodingWhenShown && picture && director.getRunningScene()->isDrawnWhole()) {
            decodingWhenShown = picture->isDecoding();
        }
        director.draw();
    }
    // Let go after the loop, so the picture had to become ready while the held jobs were still
    // waiting.
    letGo.set_value();
    EXPECT_EQ(decodingWhenShown, false);
    EXPECT_THAT(events, ElementsAre("1 init", "1 begin", "1 frames", "1 over"));
}

TEST_F(Switcher, TheCoverWaitsOutLongFrames) {
    switcher->transToScene(EScene_Main);
    // Ten frames of 0.2 s make two seconds, yet the cover has not closed: such frames do not count
    // in full towards its movement. The second loop shows the same for the opening.
    for (int frame = 0; frame < 10; ++frame) {
        step(0.2F);
    }
    EXPECT_TRUE(events.empty());
    stepUntil([] { return !events.empty(); });
    for (int frame = 0; frame < 10; ++frame) {
        step(0.2F);
    }
    EXPECT_THAT(events, ElementsAre("1 init"));
    finish();
    EXPECT_EQ(events.back(), "1 over");
}

TEST_F(Switcher, ASwitchWhileClosingIsIgnoredAndOneFromTheNewSceneIsKept) {
    // Asked for from within the constructor of the Loading scene, while its own switch is still
    // going on. It is carried out after "12 over".
    duringInit = [this](RScene&) { switcher->transToScene(EScene_GamePlay); };
    switcher->transToScene(EScene_Loading);
    step();
    // The cover is still closing here, so this request is dropped and no entry of scene 1 appears.
    switchTo(EScene_Main);
    EXPECT_THAT(events, ElementsAre("12 init", "12 begin", "12 frames", "12 over", "15 init", "15 begin", "15 over"));
}

TEST_F(Switcher, StaysWhenTheSceneIsUnknownOrCannotBeBuilt) {
    switchTo(EScene_Appreciate);
    switchTo(EScene_StoryMode);
    // The tap reaches scene 13, so the old scene is still in place and no cover was left lying
    // over it.
    tapAt({568, 320});
    EXPECT_THAT(events, ElementsAre("13 tap"));
}

TEST_F(Switcher, ASceneThatIsEnteredAgainKeepsItsNewBadges) {
    const auto oldBadge = engine::Node::create();
    const auto newBadge = engine::Node::create();
    MsgManager& notices = *game().getMsgManager();
    notices.subscribe(MsgManager::EMSG_Mail, EScene_Logo, oldBadge);
    // Both badges are filed under the same scene id, so clearing that id after the new scene was
    // built would take the new badge with it.
    duringInit = [&](RScene&) { notices.subscribe(MsgManager::EMSG_Mail, EScene_Logo, newBadge); };
    switchTo(EScene_Logo);
    notices.readNotice(MsgManager::EMSG_Mail);
    // The old badge does not react to the read notice, which shows that its subscription ended
    // with its scene.
    EXPECT_TRUE(oldBadge->isVisible());
    EXPECT_FALSE(newBadge->isVisible());
}

TEST_F(Switcher, KeepsFootprintsAndSavesTheSettingsWhenTheHomeIsLeft) {
    const Footprint& footprint = *game().getGameCache()->getFootprint();
    switchTo(EScene_ScoreMark);
    EXPECT_EQ(std::pair(footprint.lastModeScene, footprint.homeReturnScene), std::pair(0, 6));
    switchTo(EScene_UserHome);
    EXPECT_EQ(std::pair(footprint.lastModeScene, footprint.homeReturnScene), std::pair(9, 6));
    // Entering the home writes no settings file; it appears with the switch away from it.
    EXPECT_FALSE(base::isFile(documentDir() + "preferece.json"));
    switchTo(EScene_Loading);
    EXPECT_EQ(std::pair(footprint.lastModeScene, footprint.homeReturnScene), std::pair(9, 6));
    EXPECT_TRUE(base::isFile(documentDir() + "preferece.json"));
}

}  // namespace

#include "scenes/flow/TransScene.h"

#include <set>
#include <utility>

#include "base/Heap.h"
#include "base/Log.h"
#include "core/MsgManager.h"
#include "core/Preference.h"
#include "core/RGame.h"
#include "engine/Director.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "net/stores/Footprint.h"
#include "net/stores/GameCache.h"
#include "scenes/flow/RScene.h"

namespace {

constexpr const char* kCoverLayout = "transcene/transcene.csb";
constexpr int kCoverClosedFrame = 65;
constexpr int kCoverOpenFrame = 140;
/// Until this frame the curtains meet and hide the whole scene.
constexpr int kCurtainsPartFrame = 84;
constexpr float kCoverSpeed = 2;
/// Above whatever a scene adds to itself while the cover moves.
constexpr int kCoverZOrder = 10000;

/// The cover starts to move only after short frames, so that it does not jump across one that was spent loading.
constexpr float kQuietFrameSeconds = 0.1F;
constexpr int kQuietFramesBeforeOpening = 3;

}  // namespace

std::shared_ptr<TransScene> TransScene::create(RGame* game) {
    return std::make_shared<TransScene>(game, gameScenes());
}

TransScene::TransScene(RGame* game, SceneTable scenes)
    : _game(game),
      _scenes(std::move(scenes)),
      _cover(engine::takeChild(engine::loadLayout(kCoverLayout).get(), "trans_scene_panel_back")),
      _timelineTemplate(engine::loadTimeline(kCoverLayout)) {}

TransScene::~TransScene() {
    removeCover();
}

void TransScene::transToScene(SceneIds::EScene scene) {
    if (_phase == Phase::WaitingToOpen || _phase == Phase::Opening) {
        _deferred = scene;
    }
    if (isSwitching()) {
        return;
    }
    if (_current) {
        base::log("from scene:%d", _current->getSceneModel());
    }
    base::log("trans to scene:%d", scene);
    if (!_scenes.contains(scene)) {
        base::log("There is no scene %d", scene);
        return;
    }
    if (!_current) {
        _current = createScene(scene);
        engine::Director::getInstance().replaceScene(_current);
        // Its frames show nothing until its pictures are ready, as no cover hides it while they are made.
        if (_current) {
            _blank = engine::Node::create();
            _current->addChild(_blank);
            _current->drawAlone(_blank);
            _firstShown = false;
        }
        return;
    }
    const SceneIds::EScene left = _current->getSceneModel();
    if (left == RScene::EScene_GamePlay || left == RScene::EScene_UserHome) {
        _game->getPreference()->saveDataToFile();
    }
    _target = scene;
    _phase = Phase::WaitingToClose;
    prepareCover(0, kCoverClosedFrame, &TransScene::swapScenes);
}

void TransScene::update(float dt) {
    if (!_firstShown && _current && _current->isRunning()) {
        showFirstScene();
    }
    if (_phase == Phase::Opening && _timeline->getCurrentFrame() >= kCurtainsPartFrame) {
        _current->drawAlone(nullptr);
    }
    if (dt >= kQuietFrameSeconds) {
        return;
    }
    if (_phase == Phase::WaitingToClose) {
        _phase = Phase::Closing;
        _timeline->resume();
    } else if (_phase == Phase::WaitingToOpen) {
        waitToOpen();
    }
}

engine::Ref<RScene> TransScene::createScene(SceneIds::EScene scene) const {
    return _scenes.at(scene)(_game);
}

void TransScene::prepareCover(int firstFrame, int lastFrame, void (TransScene::*finished)()) {
    _current->addChild(_cover, kCoverZOrder);
    // It runs on the cover, where a scene that stops its own actions does not stop it.
    _timeline = _timelineTemplate->clone();
    _cover->run(_timeline);
    _timeline->setTimeSpeed(kCoverSpeed);
    _timeline->setLastFrameCallback([this, finished] { (this->*finished)(); });
    _timeline->gotoFrameAndPlay(firstFrame, lastFrame, false);
    _timeline->pause();
}

void TransScene::removeCover() {
    if (_timeline) {
        _timeline->stop();
    }
    if (_current) {
        _current->drawAlone(nullptr);
    }
    _cover->removeFromParent();
}

void TransScene::swapScenes() {
    _phase = Phase::WaitingToOpen;
    _quietFrames = 0;
    removeCover();

    // Before the new scene subscribes its own, which may be under the same id.
    _game->getMsgManager()->cleanSubscribers(_current->getSceneModel());
    _left = _current->getSceneModel();
    const engine::Ref<RScene> next = createScene(_target);
    _swapped = next != nullptr;
    if (_swapped) {
        _current = next;
        engine::Director::getInstance().replaceScene(_current);
        recordFootprints(_current->getSceneModel());
    } else {
        base::log("Scene %d could not be built", _target);
    }
    prepareCover(kCoverClosedFrame, kCoverOpenFrame, &TransScene::finishOpening);
    // Frames draw the shut cover alone, so that none waits for a picture of the new scene that the workers still
    // decode: they have until the curtains part.
    _current->drawAlone(_cover);
}

void TransScene::showFirstScene() {
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    if (textures.isDecoding()) {
        textures.finishDecoding();
        _firstUploaded = false;
        return;
    }
    // One more frame of nothing uploads what was decoded.
    _firstShown = std::exchange(_firstUploaded, true);
    if (_firstShown) {
        _current->drawAlone(nullptr);
        _blank->removeFromParent();
        _blank = nullptr;
    }
}

void TransScene::waitToOpen() {
    // The old scene still drives the rest of the frame in which the new one was built.
    if (!_current->isRunning()) {
        return;
    }
    // A frame is not quiet while the scene's pictures are still being decoded, or the curtains would part over frames
    // that wait for them. This one, which shows only the shut cover, makes them ready with the workers.
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    if (textures.isDecoding()) {
        textures.finishDecoding();
        return;
    }
    ++_quietFrames;
    if (_quietFrames == 1 && _swapped) {
        _current->scheduleFuncsBegin();
    } else if (_quietFrames == kQuietFramesBeforeOpening) {
        // The old scene is gone, and what only it used goes while the cover still hides everything: the storage of its
        // textures is kept for the pictures that the new one's boxes and replies bring.
        if (_swapped) {
            releaseCaches();
        }
        // These two hold more pictures, sounds and render targets than any other scene, and the old one is gone.
        if (_left == RScene::EScene_GamePlay || _left == RScene::EScene_ScoreMark) {
            base::returnFreedMemory();
        }
        _phase = Phase::Opening;
        _timeline->resume();
    }
}

void TransScene::finishOpening() {
    removeCover();
    if (_swapped) {
        _current->afterSceneTransOver();
    }
    _phase = Phase::Idle;
    if (const auto deferred = std::exchange(_deferred, std::nullopt)) {
        transToScene(*deferred);
    }
}

void TransScene::recordFootprints(SceneIds::EScene scene) const {
    using enum SceneIds::EScene;
    static const std::set<int> kHubPages = {EScene_FreeMode,   EScene_StoryMode,    EScene_ChallengeChapter,
                                            EScene_UserHome,   EScene_ActivityMode, EScene_Appreciate,
                                            EScene_BeforeStory};
    static const std::set<int> kWaysToHome = {EScene_Main,         EScene_FreeMode,  EScene_StoryMode,
                                              EScene_StoryMark,    EScene_ScoreMark, EScene_ChallengeMode,
                                              EScene_ActivityMode, EScene_Appreciate};
    Footprint* footprint = _game->getGameCache()->getFootprint();
    if (kHubPages.contains(scene)) {
        footprint->lastModeScene = scene;
    }
    if (kWaysToHome.contains(scene)) {
        footprint->homeReturnScene = scene;
    }
}

void TransScene::releaseCaches() const {
    // The play has loaded pictures that it shows only later.
    if (_current->getSceneModel() == RScene::EScene_GamePlay) {
        return;
    }
    engine::AnimationCache::getInstance().removeUnused();
    engine::SpriteFrameCache::getInstance().removeUnused();
    engine::TextureCache::getInstance().removeUnused();
    _current->addSpriteFrameCache();
}

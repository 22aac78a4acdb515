#pragma once

#include <memory>
#include <optional>

#include "scenes/flow/SceneTable.h"

namespace engine {
class Node;
class Timeline;
class Widget;
}  // namespace engine

/// The only maker and switcher of scenes. The first scene is shown at once. For every later one a cover closes over
/// the old scene, the new one is built behind it, and the cover opens.
class TransScene {
public:
    static std::shared_ptr<TransScene> create(RGame* game);
    TransScene(RGame* game, SceneTable scenes);
    ~TransScene();
    TransScene(const TransScene&) = delete;
    TransScene& operator=(const TransScene&) = delete;

    /// A switch that is asked for while the cover closes, as by a double tap, is ignored. Once the new scene is being
    /// built, the last one asked for is kept and starts when the cover has opened.
    void transToScene(SceneIds::EScene scene);
    void update(float dt);

    RScene* getCurrentScene() const { return _current; }
    bool isSwitching() const { return _phase != Phase::Idle; }

private:
    enum class Phase { Idle, WaitingToClose, Closing, WaitingToOpen, Opening };

    engine::Ref<RScene> createScene(SceneIds::EScene scene) const;
    void prepareCover(int firstFrame, int lastFrame, void (TransScene::*finished)());
    void removeCover();
    void swapScenes();
    void showFirstScene();
    void waitToOpen();
    void finishOpening();
    void recordFootprints(SceneIds::EScene scene) const;
    void releaseCaches() const;

    RGame* _game;
    SceneTable _scenes;
    engine::Ref<RScene> _current;
    engine::Ref<engine::Widget> _cover;
    /// What the first scene draws until its pictures are ready: nothing.
    engine::Ref<engine::Node> _blank;
    /// Never runs itself: each half of a switch runs a clone.
    engine::Ref<engine::Timeline> _timelineTemplate;
    engine::Ref<engine::Timeline> _timeline;
    Phase _phase = Phase::Idle;
    SceneIds::EScene _target = SceneIds::EScene_Logo;
    SceneIds::EScene _left = SceneIds::EScene_Logo;
    std::optional<SceneIds::EScene> _deferred;
    /// False when the new scene could not be built, and the cover opens over the old one again.
    bool _swapped = false;
    int _quietFrames = 0;
    /// The first scene is drawn once the pictures that it loaded are ready.
    bool _firstShown = true;
    bool _firstUploaded = false;
};

#pragma once

#include "engine/layout/HeldPictures.h"
#include "engine/scene/Scene.h"
#include "scenes/flow/SceneIds.h"

class RGame;

/// The base of every screen. Only the scene switcher makes scenes (see SceneTable.cpp), and it calls each hook at
/// most once, in the order they are declared here. The first scene of a run gets none of them.
class RScene : public engine::Scene, public SceneIds {
public:
    /// A scene's `init` begins with this. From then on the scene drives the game's step of every frame, and holds the
    /// pictures of the boxes that it can open.
    void initIScene(RGame* game);
    void updateCustom(float dt);
    RGame* getGame() const { return _game; }

    virtual EScene getSceneModel() const = 0;

    /// The scene has taken its predecessor's place, behind the closed cover.
    virtual void scheduleFuncsBegin() {}
    /// Sprite frames that nothing used were just released: load the scene's atlases. The play scene does not get it.
    virtual void addSpriteFrameCache() {}
    /// The cover has opened.
    virtual void afterSceneTransOver() {}

private:
    RGame* _game = nullptr;
    engine::HeldPictures _boxPictures;
};

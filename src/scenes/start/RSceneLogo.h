#pragma once

#include "scenes/flow/RScene.h"

/// The first scene of a run: plays the logo while the scripts and the sound start, then turns to the welcome scene.
class RSceneLogo : public RScene {
public:
    static engine::Ref<RSceneLogo> create(RGame* game);
    bool init(RGame* game);

    EScene getSceneModel() const override { return EScene_Logo; }
};

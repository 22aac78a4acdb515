#pragma once

#include "engine/scene/Sprite.h"

/// The line across both lanes that marks the start of a bar.
struct BeatLine {
    static BeatLine create(double beat, float widthScale);

    void AddToScene(engine::Node& layer) const;
    void RemoveFromScene() const { sprite->removeFromParent(); }

    double beat = 0;
    engine::Ref<engine::Sprite> sprite;
};

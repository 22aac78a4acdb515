#pragma once

#include "engine/Geometry.h"
#include "play/chart/ChartVocabulary.h"

/// The geometry of the play layer: two lanes in the middle, and a bed of flowers on either side of them.
struct PlayField {
    /// From a chart's side coordinates to a point of the play layer.
    engine::Vec2 convertFlowerToWorld(engine::Vec2 position, EOperationSide side) const;
    EOperationSide getSide(engine::Vec2 point) const;
    /// The point half way across a side, at a fraction of the height.
    engine::Vec2 middleOf(EOperationSide side, float heightFraction) const;

    engine::Size size;
};

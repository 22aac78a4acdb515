/*
 * Maps side coordinates to the play layer, mirroring the two sides about the vertical middle line.
 * The horizontal and bottom margins are fixed, so a wider or taller layer stretches only the
 * flower beds.
 */
#include "play/chart/PlayField.h"

namespace {

constexpr float kLanesHalfWidth = 150;
constexpr float kOuterMargin = 50;
constexpr float kBottomMargin = 50;
constexpr float kTopMargin = 100;

/// Maps -1 to `low` and 1 to `high`.
float spread(float coordinate, float low, float high) {
    return (high - low) / 2 * coordinate + (high + low) / 2;
}

}  // namespace

engine::Vec2 PlayField::convertFlowerToWorld(engine::Vec2 position, EOperationSide side) const {
    const float middle = size.width / 2;
    // Measured from the middle of the layer. With a width of 1000, x = 0 gives 300, which is 200
    // on the left side and 800 on the right.
    const float outwards = spread(position.x, kLanesHalfWidth, middle - kOuterMargin);
    return {side == EOperationSide_Left ? middle - outwards : middle + outwards,
            spread(position.y, kBottomMargin, size.height - kTopMargin)};
}

EOperationSide PlayField::getSide(engine::Vec2 point) const {
    return point.x < size.width / 2 ? EOperationSide_Left : EOperationSide_Right;
}

engine::Vec2 PlayField::middleOf(EOperationSide side, float heightFraction) const {
    return {size.width * (side == EOperationSide_Left ? 0.25f : 0.75f), size.height * heightFraction};
}

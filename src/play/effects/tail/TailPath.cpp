/*
 * Searches a short window of points from the cursor on, so the cursor never moves back.
 */
#include "play/effects/tail/TailPath.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kSearchDistance = 200;
constexpr float kMaxPointsPerMove = 50;
}  // namespace

engine::Vec2 TailPath::follow(engine::Vec2 finger, float aspectFactor) {
    const float reach = std::trunc(aspectFactor * kSearchDistance);
    const std::size_t end =
        std::min(_points.size(), _cursor + static_cast<std::size_t>(aspectFactor * kMaxPointsPerMove));
    engine::Vec2 reached;
    float nearest = reach;
    for (std::size_t index = _cursor; index < end; ++index) {
        const float distance = finger.distance(_points[index]);
        // Stopping here keeps a path that curls back to the finger from pulling the cursor across
        // the stretch out of reach.
        if (distance >= reach) {
            break;
        }
        if (distance <= nearest) {
            nearest = distance;
            _cursor = index;
            reached = _points[index];
        }
    }
    return reached;
}

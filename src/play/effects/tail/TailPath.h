#pragma once

#include <vector>

#include "engine/Geometry.h"

/// The points that a finger must follow, with a cursor on the one it has reached.
class TailPath {
public:
    TailPath() = default;
    explicit TailPath(std::vector<engine::Vec2> points) : _points(std::move(points)) {}

    const std::vector<engine::Vec2>& getPoints() const { return _points; }
    std::size_t getCursor() const { return _cursor; }
    /// (0, 0) on an empty path.
    engine::Vec2 getCursorPoint() const { return _points.empty() ? engine::Vec2() : _points[_cursor]; }

    /// Moves the cursor forward to the nearest of the points ahead that are within the finger's reach, and yields it;
    /// (0, 0) when the cursor's own point is out of reach. The reach and the stride grow with `aspectFactor`, which is
    /// 1 on a screen of the design's shape.
    engine::Vec2 follow(engine::Vec2 finger, float aspectFactor);

private:
    std::vector<engine::Vec2> _points;
    std::size_t _cursor = 0;
};

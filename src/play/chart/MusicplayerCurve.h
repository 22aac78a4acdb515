#pragma once

#include <vector>

#include "play/chart/PlayField.h"

struct Circle {
    engine::Vec2 center;
    float radius = 0;
};

/// The circle through three points, which must not lie on a line.
Circle getCircleCenterAndRadius(engine::Vec2 first, engine::Vec2 second, engine::Vec2 third);

/// The path of a flower's tail: from the first control point through the second to the third.
class MusicplayerCurve {
public:
    enum class Kind { Arc, Segment, Point };

    MusicplayerCurve(engine::Vec2 start, engine::Vec2 through, engine::Vec2 end);

    Kind kind() const { return _kind; }
    float length() const;
    /// Of an arc.
    const Circle& circle() const { return _circle; }
    /// Of an arc, in radians; positive when it runs counter-clockwise.
    float sweep() const { return _sweep; }
    /// `t` runs from 0 to 1.
    engine::Vec2 getPositionT(float t) const;

    /// Closely spaced points along a curve in side coordinates, on the play layer. The end itself is left out.
    std::vector<engine::Vec2> tailPoints(const PlayField& field, EOperationSide side) const;

private:
    void bend(engine::Vec2 through);

    Kind _kind = Kind::Segment;
    engine::Vec2 _start;
    engine::Vec2 _end;
    Circle _circle;
    float _startAngle = 0;
    float _sweep = 0;
};

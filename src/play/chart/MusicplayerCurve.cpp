/*
 * Turns three control points into a point, a straight segment or a circular arc, and samples it.
 * The constructor settles the kind once, and bend fills in the circle, start angle and signed
 * sweep that an arc's length and positions are computed from. tailPoints builds on both of these.
 */
#include "play/chart/MusicplayerCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/util/Random.h"

using engine::Vec2;

namespace {

constexpr float kPointLength = 0.01f;
constexpr float kStraightnessSquared = 0.001f;
constexpr float kNudge = 0.03f;
constexpr int kMostNudges = 16;
constexpr float kTailStep = 0.002f;
/// A whole circle that fills a side takes fewer. Nearly collinear control points would give millions.
constexpr float kMostTailSteps = 4000;
constexpr float kFullTurn = 2 * engine::kPi;

float squaredLength(Vec2 vector) {
    return vector.dot(vector);
}

float angleOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x);
}

bool areOnALine(Vec2 first, Vec2 second, Vec2 third) {
    return std::abs((second - first).cross(third - first)) <= std::numeric_limits<float>::epsilon();
}

// Compares unit vectors, so lengths do not matter; a squared gap below 0.001 is an angle under
// about 1.8 degrees.
bool pointTheSameWay(Vec2 first, Vec2 second) {
    return squaredLength(first.normalized() - second.normalized()) < kStraightnessSquared;
}

}  // namespace

Circle getCircleCenterAndRadius(Vec2 first, Vec2 second, Vec2 third) {
    const Vec2 b = second - first;
    const Vec2 c = third - first;
    // The divisor is 0 for collinear points. For (0,0), (1,0) and (0,1) this gives (1,1) / 2, so
    // the center is (0.5,0.5).
    const Vec2 toCenter =
        Vec2(c.y * squaredLength(b) - b.y * squaredLength(c), b.x * squaredLength(c) - c.x * squaredLength(b)) /
        (2 * b.cross(c));
    return {first + toCenter, toCenter.length()};
}

MusicplayerCurve::MusicplayerCurve(Vec2 start, Vec2 through, Vec2 end) : _start(start), _end(end) {
    if (start == end) {
        _kind = Kind::Point;
    } else if (through != start && through != end && !pointTheSameWay(through - start, end - start)) {
        bend(through);
    }
}

void MusicplayerCurve::bend(Vec2 through) {
    // Points can still be collinear here when `through` lies behind the start, as in (0,0),
    // (-1,0), (1,0). Nudges add up; if all 16 fail, the curve stays a segment.
    for (int nudges = 0; areOnALine(_start, through, _end); ++nudges) {
        if (nudges == kMostNudges) {
            return;
        }
        through += Vec2(Random::GetRandFloatBetween(-1, 1), Random::GetRandFloatBetween(-1, 1)) * kNudge;
    }
    _kind = Kind::Arc;
    _circle = getCircleCenterAndRadius(_start, through, _end);
    _startAngle = angleOf(_start - _circle.center);
    // The added turn keeps fmod's result from going negative: from 170 to -170 degrees is -340 +
    // 360 = 20. Clockwise, the same ends give 20 - 360 = -340.
    const float counterClockwise = std::fmod(angleOf(_end - _circle.center) - _startAngle + kFullTurn, kFullTurn);
    _sweep = (through - _start).cross(_end - _start) > 0 ? counterClockwise : counterClockwise - kFullTurn;
}

float MusicplayerCurve::length() const {
    if (_kind == Kind::Arc) {
        return _circle.radius * std::abs(_sweep);
    }
    return _kind == Kind::Point ? kPointLength : _start.distance(_end);
}

Vec2 MusicplayerCurve::getPositionT(float t) const {
    if (_kind == Kind::Arc) {
        const float angle = _startAngle + _sweep * t;
        return _circle.center + Vec2(std::cos(angle), std::sin(angle)) * _circle.radius;
    }
    return _start + (_end - _start) * t;
}

std::vector<Vec2> MusicplayerCurve::tailPoints(const PlayField& field, EOperationSide side) const {
    // The cap comes before the cast, so a huge radius cannot overflow the int: a length of 20
    // gives 4001 points, not 10001.
    const int count = static_cast<int>(std::min(length() / kTailStep, kMostTailSteps)) + 1;
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        const float t = static_cast<float>(index) / static_cast<float>(count);
        points.push_back(field.convertFlowerToWorld(getPositionT(t), side));
    }
    return points;
}

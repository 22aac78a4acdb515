/*
 * Supplies the start values of particles behind the small generator interfaces. The static
 * factories turn each kind of source into a few private classes, which are built from two parts:
 * `Range` draws a random or fixed value, and `Cycle` counts through a repeating sequence. A fixed
 * value is a range whose ends are equal. The cycles are state that changes with each call, so
 * whoever shares a generator also shares its place in the sequence.
 */
#include "play/effects/particles/Generators.h"

#include <algorithm>
#include <utility>

#include "core/util/Random.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kFullTurn = 360;

/// A range of one value is fixed, and leaves the random sequence alone.
struct Range {
    float min = 0;
    float max = 0;

    // The ends are compared exactly, so only a range without any width skips the draw.
    float draw() const { return min == max ? min : Random::GetRandFloatBetween(min, max); }
};

/// Counts 0, 1, ... `last`, then starts again.
struct Cycle {
    long long last = 0;
    long long index = 0;

    // Hands out the current index and then moves on: with `last` = 2 the results are 0, 1, 2, 0.
    // With `last` at 0 or below the result stays 0.
    long long next() { return std::exchange(index, index < last ? index + 1 : 0); }
};

// One formula covers points, circles, rings and rectangles. Parts that a factory leaves out are
// zero ranges, which add nothing and draw nothing.
class PositionGenerator_Round : public IPositionGenerator {
public:
    struct Shape {
        Vec2 center;
        Range angle;
        Range radius;
        /// The angle moves on by one of these with each point.
        int segments = 1;
        Range offsetX;
        Range offsetY;
    };

    // The cycle ends at `segments - 1`, because a full turn would give the first point again. Four
    // segments give 0, 90, 180 and 270 degrees.
    explicit PositionGenerator_Round(const Shape& shape) : _shape(shape), _segment{shape.segments - 1} {}

    Vec2 generate() override {
        // Divides by the number of segments, which must therefore be at least 1.
        const float segmentAngle =
            kFullTurn / static_cast<float>(_shape.segments) * static_cast<float>(_segment.next());
        const Vec2 direction = Vec2::fromDegrees(segmentAngle + _shape.angle.draw());
        const Vec2 onCircle = _shape.center + direction * _shape.radius.draw();
        // Braces evaluate from left to right, so x is drawn before y and a given random sequence
        // gives the same points.
        return onCircle + Vec2{_shape.offsetX.draw(), _shape.offsetY.draw()};
    }
    Vec2 getCenter() const override { return _shape.center; }

private:
    Shape _shape;
    Cycle _segment;
};

class FloatGenerator : public IFloatGenerator {
public:
    /// Without segments the values are random.
    FloatGenerator(Range range, int segments) : _range(range), _segment{segments} {}

    float generate() override {
        // A `last` of 0 marks the random kind, so a stepped generator must have at least one
        // segment.
        if (_segment.last == 0) {
            return _range.draw();
        }
        // Steps from 0 to 10 in 4 segments give 0, 2.5, 5, 7.5 and 10, which is five values, and
        // then 0 again.
        return engine::mix(_range.min, _range.max,
                           static_cast<float>(_segment.next()) / static_cast<float>(_segment.last));
    }

private:
    Range _range;
    Cycle _segment;
};

class IntGenerator : public IIntGenerator {
public:
    // Widens before subtracting, so that the distance between two far-apart ints does not
    // overflow.
    IntGenerator(int min, int max, bool counts)
        : _min(min), _max(max), _counts(counts), _step{static_cast<long long>(max) - min} {}

    int generate() override {
        // The sum is formed in `long long` and lies between `_min` and `_max` when these are in
        // order. When `_max` is below `_min`, the count stays at `_min`.
        return _counts ? static_cast<int>(_min + _step.next()) : Random::GetRandIntBetween(_min, _max);
    }

private:
    int _min;
    int _max;
    bool _counts;
    Cycle _step;
};

// Draws each component on its own, x first. A component with equal ends stays fixed while the
// others vary.
Vec3 drawBetween(Vec3 min, Vec3 max) {
    return {Range{min.x, max.x}.draw(), Range{min.y, max.y}.draw(), Range{min.z, max.z}.draw()};
}

class ColorGenerater : public IColorGenerator {
public:
    ColorGenerater(Vec3 min, Vec3 max) : _min(min), _max(max) {}

    Vec3 generate() override { return drawBetween(_min, _max); }

private:
    Vec3 _min;
    Vec3 _max;
};

class DirectionGenerator : public IDirectionGenerator {
public:
    DirectionGenerator(Range degrees, bool fromCenter) : _degrees(degrees), _fromCenter(fromCenter) {}

    float generate(Vec2 position, Vec2 center) override {
        // The drawn angle is added to the direction from the centre to the particle. For a
        // particle straight above the centre that is 90, so an offset of 180 gives 270, which
        // points back down to the centre.
        return (_fromCenter ? (position - center).angleDegrees() : 0) + _degrees.draw();
    }

private:
    Range _degrees;
    bool _fromCenter;
};

class DirectionGenerator3D : public IDirectionGenerator3D {
public:
    DirectionGenerator3D(Vec3 min, Vec3 max) : _min(min), _max(max) {}

    Vec3 generate(Vec2, Vec2) override {
        const Vec3 drawn = drawBetween(_min, _max);
        // A zero vector has no direction to normalise, so the lower bound is used in its place.
        // This can come up when the range spans zero.
        return (drawn == Vec3() ? _min : drawn).normalized();
    }

private:
    Vec3 _min;
    Vec3 _max;
};

IPositionGenerator::Shared makePositions(const PositionGenerator_Round::Shape& shape) {
    return std::make_shared<PositionGenerator_Round>(shape);
}

}  // namespace

// With a radius of zero the angle does not matter, and the point comes out without a random draw.
IPositionGenerator::Shared IPositionGenerator::createFix(Vec2 point) {
    return makePositions({.center = point});
}

// A ring whose two radii are equal, so only the angle is drawn.
IPositionGenerator::Shared IPositionGenerator::createRandomRound(Vec2 center, float radius) {
    return createRandomRing(center, radius, radius);
}

IPositionGenerator::Shared IPositionGenerator::createRandomRing(Vec2 center, float innerRadius, float radius) {
    return makePositions({.center = center, .angle = {0, kFullTurn}, .radius = {innerRadius, radius}});
}

IPositionGenerator::Shared IPositionGenerator::createSegmentIncreaseCircle(Vec2 center, float radius, int segments,
                                                                           float radiusJitter, float angleJitter) {
    // Drawn once, when the generator is made, so the whole sequence keeps the same start angle.
    // The jitter is drawn anew for each point around it: a radius of 100 with a jitter of 5 gives
    // 95 to 105.
    const float startAngle = Random::GetRandFloatBetween(0, kFullTurn);
    return makePositions({.center = center,
                          .angle = {startAngle - angleJitter, startAngle + angleJitter},
                          .radius = {radius - radiusJitter, radius + radiusJitter},
                          .segments = std::max(1, segments)});
}

// The centre stays at the origin and is not the middle of the rectangle, so directions that depend
// on the centre are measured from the origin.
IPositionGenerator::Shared IPositionGenerator::createRandomRect(float minX, float maxX, float minY, float maxY) {
    return makePositions({.offsetX = {minX, maxX}, .offsetY = {minY, maxY}});
}

IFloatGenerator::Shared IFloatGenerator::createFix(float value) {
    return createRandom(value, value);
}

IFloatGenerator::Shared IFloatGenerator::createRandom(float min, float max) {
    return std::make_shared<FloatGenerator>(Range{min, max}, 0);
}

// A count below 1 is raised to 1, since 0 would turn the generator into a random one. One segment
// alternates between `min` and `max`.
IFloatGenerator::Shared IFloatGenerator::createSegmentIncrease(float min, float max, int segments) {
    return std::make_shared<FloatGenerator>(Range{min, max}, std::max(1, segments));
}

// A cycle of a single step, which does not touch the random sequence.
IIntGenerator::Shared IIntGenerator::createFix(int value) {
    return createSegmentIncrease(value, value);
}

IIntGenerator::Shared IIntGenerator::createRandom(int min, int max) {
    return std::make_shared<IntGenerator>(min, max, false);
}

IIntGenerator::Shared IIntGenerator::createSegmentIncrease(int min, int max) {
    return std::make_shared<IntGenerator>(min, max, true);
}

IColorGenerator::Shared IColorGenerator::createFix(Vec3 color) {
    return createRandom(color, color);
}

IColorGenerator::Shared IColorGenerator::createRandom(Vec3 min, Vec3 max) {
    return std::make_shared<ColorGenerater>(min, max);
}

IDirectionGenerator::Shared IDirectionGenerator::createFix(float degrees) {
    return createRandom(degrees, degrees);
}

IDirectionGenerator::Shared IDirectionGenerator::createRandom(float min, float max) {
    return std::make_shared<DirectionGenerator>(Range{min, max}, false);
}

// The range is the full width around the offset: 180 with a range of 30 gives 165 to 195.
IDirectionGenerator::Shared IDirectionGenerator::createToCenterRandom(float offset, float randomRange) {
    return std::make_shared<DirectionGenerator>(Range{offset - randomRange / 2, offset + randomRange / 2}, true);
}

IDirectionGenerator3D::Shared IDirectionGenerator3D::createFix(Vec3 direction) {
    return createRandom(direction, direction);
}

IDirectionGenerator3D::Shared IDirectionGenerator3D::createRandom(Vec3 min, Vec3 max) {
    return std::make_shared<DirectionGenerator3D>(min, max);
}

#pragma once

#include <memory>

#include "engine/Geometry.h"

// The sources of a particle's start values: fixed, random within a range, or the next of a repeating sequence. Angles
// are degrees, counter-clockwise from +x. A sequence goes on across all emitters that share the generator.

class IPositionGenerator {
public:
    using Shared = std::shared_ptr<IPositionGenerator>;

    static Shared createFix(engine::Vec2 point);
    /// On the circle, not within it.
    static Shared createRandomRound(engine::Vec2 center, float radius);
    static Shared createRandomRing(engine::Vec2 center, float innerRadius, float radius);
    /// Evenly around the circle, from a random angle.
    static Shared createSegmentIncreaseCircle(engine::Vec2 center, float radius, int segments, float radiusJitter,
                                              float angleJitter);
    static Shared createRandomRect(float minX, float maxX, float minY, float maxY);

    virtual ~IPositionGenerator() = default;
    virtual engine::Vec2 generate() = 0;
    virtual engine::Vec2 getCenter() const = 0;
};

class IFloatGenerator {
public:
    using Shared = std::shared_ptr<IFloatGenerator>;

    static Shared createFix(float value);
    static Shared createRandom(float min, float max);
    /// From `min` to `max` in that many steps, both ends included.
    static Shared createSegmentIncrease(float min, float max, int segments);

    virtual ~IFloatGenerator() = default;
    virtual float generate() = 0;
};

class IIntGenerator {
public:
    using Shared = std::shared_ptr<IIntGenerator>;

    static Shared createFix(int value);
    /// Never yields `max`, unless it equals `min`.
    static Shared createRandom(int min, int max);
    /// Counts from `min` up to and including `max`.
    static Shared createSegmentIncrease(int min, int max);

    virtual ~IIntGenerator() = default;
    virtual int generate() = 0;
};

/// Red, green and blue in 0..255.
class IColorGenerator {
public:
    using Shared = std::shared_ptr<IColorGenerator>;

    static Shared createFix(engine::Vec3 color);
    /// Each channel is drawn on its own.
    static Shared createRandom(engine::Vec3 min, engine::Vec3 max);

    virtual ~IColorGenerator() = default;
    virtual engine::Vec3 generate() = 0;
};

class IDirectionGenerator {
public:
    using Shared = std::shared_ptr<IDirectionGenerator>;

    static Shared createFix(float degrees);
    static Shared createRandom(float min, float max);
    /// An offset of 0 points away from the centre, and 180 towards it.
    static Shared createToCenterRandom(float offset, float randomRange);

    virtual ~IDirectionGenerator() = default;
    virtual float generate(engine::Vec2 position, engine::Vec2 center) = 0;
};

/// Unit vectors.
class IDirectionGenerator3D {
public:
    using Shared = std::shared_ptr<IDirectionGenerator3D>;

    static Shared createFix(engine::Vec3 direction);
    static Shared createRandom(engine::Vec3 min, engine::Vec3 max);

    virtual ~IDirectionGenerator3D() = default;
    virtual engine::Vec3 generate(engine::Vec2 position, engine::Vec2 center) = 0;
};

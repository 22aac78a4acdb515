#pragma once

#include "engine/Color.h"
#include "play/effects/particles/TimeLine.h"

/// How a particle changes over its life. A line that is null changes nothing.
struct ParticleLines {
    // Factors
    SharedTimeLine<float> rotationSpeed;
    SharedTimeLine<float> size;
    SharedTimeLine<float> turningSpeed;
    SharedTimeLine<float> speed;
    SharedTimeLine<float> forwardAcceleration;
    SharedTimeLine<float> sidewaysAcceleration;
    SharedTimeLine<float> outwardAcceleration;
    SharedTimeLine<float> tumbleSpeed;
    // Factors in 255ths
    SharedTimeLine<engine::Vec3> color;
    SharedTimeLine<float> opacity;
    // Addends
    SharedTimeLine<float> rotationOffset;
    SharedTimeLine<engine::Vec2> positionOffset;
    SharedTimeLine<float> directionOffset;
    SharedTimeLine<float> tumbleOffset;
};

/// What a particle shows after a step.
struct ParticlePose {
    engine::Vec2 position;
    /// The unit vector it is moving along.
    engine::Vec2 heading;
    float rotation = 0;
    float tumble = 0;
    /// Its width in points.
    float size = 0;
    engine::Color color;
};

/// The motion model of one particle, relative to its emitter, in points, seconds and counter-clockwise degrees.
/// The tumble is a rotation out of the plane.
struct ParticleMotion {
    engine::Vec2 position;
    /// A unit vector.
    engine::Vec2 direction{1, 0};
    float speed = 0;
    float turningSpeed = 0;
    float forwardAcceleration = 0;
    float sidewaysAcceleration = 0;
    float outwardAcceleration = 0;
    float rotation = 0;
    float rotationSpeed = 0;
    float tumble = 0;
    float tumbleSpeed = 0;
    float size = 10;
    engine::Vec3 color{255, 255, 255};
    float opacity = 1;
    float lifeSeconds = 0;
    float ageSeconds = 0;

    bool isDead() const { return ageSeconds >= lifeSeconds; }
    /// The lines are read at the age before the step.
    ParticlePose advance(const ParticleLines& lines, float seconds);
};

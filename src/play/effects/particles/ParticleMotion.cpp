/*
 * Moves one particle by one step and works out the pose to show for it. The time lines are read at
 * the particle's share of life, with a neutral value standing in for a null one, and they scale or
 * shift the stored values. What advance writes back is the state that the next step starts from.
 */
#include "play/effects/particles/ParticleMotion.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kFullChannel = 255;

template <class T>
T valueAt(const SharedTimeLine<T>& line, float time, T neutral) {
    return line ? line->GetValue(time) : neutral;
}

/// Most particles never turn, and the sine is the dearest part of their step.
Vec2 turned(Vec2 direction, float degrees) {
    return degrees == 0 ? direction : direction.rotated(degrees);
}

/// `engine::Color` keeps the result modulo 256, so an overbright value wraps.
int channel(float value, float share) {
    constexpr float kLargestExact = 1 << 24;
    const float scaled = value * (share / kFullChannel);
    // A NaN fails the comparisons too and gives 0, so the cast sees only values that an int can
    // hold.
    return scaled > 0 && scaled < kLargestExact ? static_cast<int>(scaled) : 0;
}

}  // namespace

ParticlePose ParticleMotion::advance(const ParticleLines& lines, float seconds) {
    const float time = lifeSeconds > 0 ? ageSeconds / lifeSeconds : 0;
    const auto factor = [time](const SharedTimeLine<float>& line) { return valueAt(line, time, 1.0f); };
    const auto addend = [time](const SharedTimeLine<float>& line) { return valueAt(line, time, 0.0f); };

    direction = turned(direction, seconds * turningSpeed * factor(lines.turningSpeed));
    Vec2 acceleration = direction * (forwardAcceleration * factor(lines.forwardAcceleration)) +
                        direction.perpendicular() * (sidewaysAcceleration * factor(lines.sidewaysAcceleration));
    if (outwardAcceleration != 0) {
        acceleration += position.normalized() * (outwardAcceleration * factor(lines.outwardAcceleration));
    }
    // A speed of 3 and an acceleration of 4 at right angles to it give, after one second, a speed
    // of 5.
    const Vec2 velocity = direction * speed + acceleration * seconds;
    speed = velocity.length();
    // A standstill has no direction, and (1, 0) keeps this a unit vector without dividing by zero.
    direction = speed > 0 ? velocity / speed : Vec2(1, 0);

    // The offset bends this step's heading only and is not stored, so it does not add up from step
    // to step.
    const Vec2 heading = turned(direction, addend(lines.directionOffset));
    position += heading * (speed * factor(lines.speed) * seconds);
    rotation += seconds * rotationSpeed * factor(lines.rotationSpeed);
    tumble += seconds * tumbleSpeed * factor(lines.tumbleSpeed);
    ageSeconds += seconds;

    const Vec3 tint = valueAt(lines.color, time, Vec3{kFullChannel, kFullChannel, kFullChannel});
    return {.position = position + valueAt(lines.positionOffset, time, Vec2()),
            .heading = heading,
            .rotation = rotation + addend(lines.rotationOffset),
            .tumble = tumble + addend(lines.tumbleOffset),
            .size = size * factor(lines.size),
            .color = {channel(color.x, tint.x), channel(color.y, tint.y), channel(color.z, tint.z),
                      channel(opacity, valueAt(lines.opacity, time, kFullChannel))}};
}

/*
 * Shows one particle as a sprite, from launch to death. `launch` draws the start values into the
 * motion, and each `tick` advances that motion and copies the resulting pose to the sprite and its
 * tail. The transform override then adds the tumble in space on top of the flat transform. The
 * settings are held by plain pointer, so `launch` has to come before the first `tick`, and the
 * settings must stay alive in between.
 */
#include "play/effects/particles/Particle.h"

#include <cmath>

#include "play/effects/particles/EmitterSettings.h"
#include "play/effects/ribbon/SlideTailSprite.h"

using engine::Affine;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kTailFootprintDistance = 20;

/// What a rotation about an axis in space does to the plane, with the depth dropped.
Affine projectedRotation(Vec3 axis, float degrees) {
    // The cosine is in `turn.x` and the sine in `turn.y`. The axis must have unit length. For the
    // x axis and 60 degrees the width factor is 0.5 + 0.5 = 1 and the height factor is 0.5, so the
    // picture looks half as tall.
    const Vec2 turn = Vec2::fromDegrees(degrees);
    const float versine = 1 - turn.x;
    const float shared = versine * axis.x * axis.y;
    return {turn.x + versine * axis.x * axis.x,
            shared + turn.y * axis.z,
            shared - turn.y * axis.z,
            turn.x + versine * axis.y * axis.y,
            0,
            0};
}

}  // namespace

engine::Ref<Particle> Particle::create() {
    return engine::makeInitialised<Particle>();
}

// Leaves the blend function and `_tumblesAlongMove` as they were, because `launch` sets both.
bool Particle::init() {
    _settings = nullptr;
    _motion = {};
    _pose = {};
    _tumbleAxis = {1, 0, 0};
    _tumbleAxisOffset = 0;
    _sequencePosition = 0;
    _tail = nullptr;
    setSpriteFrame(nullptr);
    return true;
}

void Particle::launch(const EmitterSettings& settings) {
    _settings = &settings;
    setSpriteFrame(settings.pictures.empty()
                       ? settings.frame
                       : settings.pictures[static_cast<std::size_t>(settings.pictureIndex->generate())]);
    setBlendFunc(settings.additive ? engine::kAdditiveBlend : engine::kAlphaBlend);

    const Vec2 center = settings.position->getCenter();
    _motion.rotation = settings.rotation->generate();
    _motion.rotationSpeed = settings.rotationSpeed->generate();
    _motion.size = settings.size->generate();
    // The position has to be drawn before the direction and the tumble axis, which are both given
    // it.
    _motion.position = settings.position->generate();
    _motion.direction = Vec2::fromDegrees(settings.direction->generate(_motion.position, center));
    _motion.turningSpeed = settings.turningSpeed->generate();
    _motion.speed = settings.speed->generate();
    _motion.forwardAcceleration = settings.forwardAcceleration->generate();
    _motion.sidewaysAcceleration = settings.sidewaysAcceleration->generate();
    _motion.outwardAcceleration = settings.outwardAcceleration->generate();
    _motion.color = settings.color->generate();
    _motion.opacity = settings.opacity->generate();
    _motion.lifeSeconds = settings.lifeSeconds->generate();
    _tumbleAxis = settings.tumbleAxis->generate(_motion.position, center);
    _tumblesAlongMove = settings.tumblesAlongMove;
    _tumbleAxisOffset = settings.tumbleAxisOffset->generate();
    _motion.tumble = settings.tumble->generate();
    _motion.tumbleSpeed = settings.tumbleSpeed->generate();

    // Copies the blend function, so this has to follow `setBlendFunc` above. The tail is not in
    // the scene yet: the emitter adds it.
    if (settings.hasTail) {
        _tail = SlideTailSprite::create(kTailPicture);
        _tail->setMinFootprintDistance(kTailFootprintDistance);
        _tail->setBlendFunc(getBlendFunc());
    }
    // A step of no time gives the sprite its first pose, so it does not show up unplaced before
    // the next frame.
    tick(0);
}

// Spreads the loops evenly over the life. Eight frames, two loops and a life of 4 seconds make 16
// / 4 = 4 frames per second; after 3 seconds the position is 12, which is frame 4 of the second
// loop. Needs at least one frame.
void Particle::stepSequence(float seconds) {
    const auto& frames = _settings->sequence;
    const auto count = static_cast<float>(frames.size());
    // Without a positive life there is no rate to divide by, and the position stays put.
    if (_motion.lifeSeconds > 0) {
        _sequencePosition += seconds * (count * _settings->sequenceLoops / _motion.lifeSeconds);
        _sequencePosition = std::fmod(_sequencePosition, count * _settings->sequenceLoops);
    }
    const float index = std::fmod(_sequencePosition, count);
    setSpriteFrame(frames[index > 0 ? static_cast<std::size_t>(index) : 0]);
}

void Particle::tick(float seconds) {
    if (!_settings->sequence.empty()) {
        stepSequence(seconds);
    }
    _pose = _motion.advance(_settings->lines, seconds);

    // Read after the sequence has chosen its frame, so the scale is worked out from the picture
    // now shown.
    const float width = getContentSize().width;
    // Angles here are counter-clockwise, and the subtraction turns them round for the sprite. A
    // picture that points to 90 with a heading of 30 gets 60, the clockwise turn from one to the
    // other.
    setRotation(_settings->facingDegrees -
                (_settings->facesMoveDirection ? _pose.heading.angleDegrees() : _pose.rotation));
    // The pose gives the wanted width, and the height follows in proportion: a size of 100 on a
    // picture 50 wide is a scale of 2. Without a width the particle is scaled to nothing, which
    // avoids the division.
    setScale(width > 0 ? _pose.size / width : 0);
    setPosition(_pose.position);
    setColorAndOpacity(_pose.color);
    if (_tail) {
        _tail->setPosition(_pose.position);
        _tail->setColorAndOpacity(_pose.color);
    }
}

Affine Particle::getNodeToParentTransform() const {
    const Affine flat = Sprite::getNodeToParentTransform();
    if (_pose.tumble == 0) {
        return flat;
    }
    Vec3 axis = _tumbleAxis;
    // The axis then lies in the plane, is turned from the heading by the offset, and replaces the
    // drawn one.
    if (_tumblesAlongMove) {
        const Vec2 along = _pose.heading.rotated(_tumbleAxisOffset);
        axis = {along.x, along.y, 0};
    }
    // Read from right to left: the flat transform, a shift of the particle to the origin, the
    // tumble, and the shift back. Without the shifts the particle would swing around its parent's
    // origin.
    return Affine::translation(getPosition()) * projectedRotation(axis, _pose.tumble) *
           Affine::translation(-getPosition()) * flat;
}

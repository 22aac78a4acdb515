#pragma once

#include "engine/render/SpriteFrame.h"
#include "play/effects/particles/Generators.h"
#include "play/effects/particles/ParticleMotion.h"

/// The content of an emitter file. Copies share the generators and the time lines.
struct EmitterSettings {
    /// Looks the frames up in the sprite-frame cache. Throws `base::JsonError` when the file is malformed.
    static EmitterSettings read(base::Json file);

    engine::Ref<engine::SpriteFrame> frame;
    /// When there are any, each particle shows the one that `pictureIndex` picks.
    std::vector<engine::Ref<engine::SpriteFrame>> pictures;
    IIntGenerator::Shared pictureIndex;
    /// When there are any, each particle plays them `sequenceLoops` times over its life.
    std::vector<engine::Ref<engine::SpriteFrame>> sequence;
    float sequenceLoops = 1;
    engine::Ref<engine::SpriteFrame> tailFrame;

    float particlesPerSecond = 10;
    /// Where the unrotated picture points.
    float facingDegrees = 0;
    bool facesMoveDirection = false;
    bool hasTail = false;
    /// Whether the particles follow the emitter when it moves.
    bool keepsLocal = true;
    bool additive = false;
    bool tumblesAlongMove = false;

    IPositionGenerator::Shared position;
    IFloatGenerator::Shared rotation;
    IFloatGenerator::Shared rotationSpeed;
    IFloatGenerator::Shared size;
    IDirectionGenerator::Shared direction;
    IFloatGenerator::Shared turningSpeed;
    IFloatGenerator::Shared speed;
    IFloatGenerator::Shared forwardAcceleration;
    IFloatGenerator::Shared sidewaysAcceleration;
    IFloatGenerator::Shared outwardAcceleration;
    IColorGenerator::Shared color;
    IFloatGenerator::Shared opacity;
    IFloatGenerator::Shared lifeSeconds;
    IDirectionGenerator3D::Shared tumbleAxis;
    IFloatGenerator::Shared tumbleAxisOffset;
    IFloatGenerator::Shared tumble;
    IFloatGenerator::Shared tumbleSpeed;

    ParticleLines lines;
};

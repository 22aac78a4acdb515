#pragma once

#include "engine/scene/Sprite.h"
#include "play/effects/particles/ParticleMotion.h"

struct EmitterSettings;
class SlideTailSprite;

/// A sprite that shows one `ParticleMotion`. Its emitter steps it.
class Particle final : public engine::Sprite {
public:
    /// The picture of every particle's tail.
    static constexpr const char* kTailPicture = "MusicPlayer/particle/tail_2.png";

    static engine::Ref<Particle> create();

    /// Forgets the previous life.
    bool init();
    /// Draws the start values from the settings, which must outlive every `tick`, and shows them.
    void launch(const EmitterSettings& settings);
    void tick(float seconds);

    bool isDead() const { return _motion.isDead(); }
    /// Null without one.
    SlideTailSprite* getTail() const { return _tail.get(); }
    void dropTail() { _tail = nullptr; }

    /// With the tumble, as seen from the front.
    engine::Affine getNodeToParentTransform() const override;

private:
    void stepSequence(float seconds);

    const EmitterSettings* _settings = nullptr;
    ParticleMotion _motion;
    ParticlePose _pose;
    engine::Vec3 _tumbleAxis;
    bool _tumblesAlongMove = false;
    float _tumbleAxisOffset = 0;
    float _sequencePosition = 0;
    engine::Ref<SlideTailSprite> _tail;
};

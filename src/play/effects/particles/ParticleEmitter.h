#pragma once

#include "engine/scene/Node.h"
#include "play/effects/particles/EmitterSettings.h"

class Particle;

/// Emits particles as an emitter file describes, steps them, and removes itself when it has finished. It must be
/// loaded, or cloned from a loaded emitter, before it shoots.
class ParticleEmitter : public engine::Node {
public:
    /// Its `tick` runs every frame while it is in the scene.
    static engine::Ref<ParticleEmitter> create();

    /// False, with the reason logged, when the file is missing or malformed.
    bool load(const std::string& path);
    /// With the same settings, not shooting and without particles.
    engine::Ref<ParticleEmitter> clone() const;
    const EmitterSettings& getSettings() const { return *_settings; }
    /// Takes away the live particles, which were made from the old settings.
    void setSettings(EmitterSettings settings);

    void startShoot_Num(int particles);
    void startShoot_Duration(float seconds);
    void stopShoot();
    void setAutoRemoveWhenFinish(bool removes) { _autoRemoves = removes; }
    /// Takes the emitter and its particles off the scene at once.
    void removeSelf();

    void tick(float seconds);
    /// Oldest first.
    const std::vector<engine::Ref<Particle>>& getParticles() const { return _particles; }

private:
    enum class Shooting { Never, ByNumber, ByDuration };

    static engine::Ref<Particle> getOneParticle();
    engine::Ref<Particle> makeParticle() const;
    bool hasMoreToShoot() const;
    void shoot(float seconds);
    void emit();
    engine::Node& makeHolder();
    void retire(const engine::Ref<Particle>& particle);
    void retireAll();

    std::shared_ptr<const EmitterSettings> _settings;
    std::vector<engine::Ref<Particle>> _particles;
    Shooting _shooting = Shooting::Never;
    int _particlesLeft = 0;
    float _secondsLeft = 0;
    /// Particles that are due but not emitted yet.
    float _accumulator = 0;
    bool _autoRemoves = true;
};

#pragma once

#include "play/effects/particles/Particle.h"

/// Particles waiting to be used again.
class ParticlePool : public engine::RefCounted {
public:
    /// The capacity is the room made at the start, not a limit.
    static engine::Ref<ParticlePool> create(std::size_t capacity);

    /// As good as new.
    engine::Ref<Particle> getFreeParticle();
    void giveBackParticle(engine::Ref<Particle> particle) { _free.push_back(std::move(particle)); }
    void cleanFreePools() { _free.clear(); }
    std::size_t getFreeCount() const { return _free.size(); }

private:
    std::vector<engine::Ref<Particle>> _free;
};

/// Owns the one pool of the process.
class ParticleManager {
public:
    static ParticleManager& getInstance() { return engine::immortal<ParticleManager>(); }

    engine::Ref<Particle> getFreeParticle() { return _pool->getFreeParticle(); }
    void giveBackParticle(engine::Ref<Particle> particle) { _pool->giveBackParticle(std::move(particle)); }
    void cleanFreeParticlePools() { _pool->cleanFreePools(); }
    const ParticlePool& getPool() const { return *_pool; }

private:
    static constexpr std::size_t kCapacity = 1000;

    engine::Ref<ParticlePool> _pool = ParticlePool::create(kCapacity);
};

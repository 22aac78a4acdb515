/*
 * Hands out waiting particles, last in first out, and creates one when none waits; init runs on
 * reuse, since giving back resets nothing.
 */
#include "play/effects/particles/ParticleManager.h"

engine::Ref<ParticlePool> ParticlePool::create(std::size_t capacity) {
    auto pool = engine::makeRef<ParticlePool>();
    pool->_free.reserve(capacity);
    return pool;
}

engine::Ref<Particle> ParticlePool::getFreeParticle() {
    if (_free.empty()) {
        return Particle::create();
    }
    engine::Ref<Particle> particle = std::move(_free.back());
    _free.pop_back();
    particle->init();
    return particle;
}

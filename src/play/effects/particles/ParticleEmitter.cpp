/*
 * Emits particles at a steady rate, steps them and gives them back to the pool of
 * `ParticleManager` when they die. `tick` drives it: it shoots what is due, advances the live
 * particles and takes the dead ones out, and removes the emitter once a finished shoot has no
 * particles left. Settings are shared between clones and are replaced, never changed. Live
 * particles point into them, so they are retired before the settings are swapped.
 */
#include "play/effects/particles/ParticleEmitter.h"

#include "base/Log.h"
#include "engine/files/FileUtils.h"
#include "play/effects/particles/ParticleManager.h"
#include "play/effects/ribbon/SlideTailSprite.h"

using engine::Ref;

namespace {
/// Bounds the work of one frame, however long it was.
constexpr float kMaxParticlesPerTick = 10000;
}  // namespace

Ref<ParticleEmitter> ParticleEmitter::create() {
    auto emitter = engine::makeRef<ParticleEmitter>();
    // Captures a plain pointer, since a `Ref` held by the emitter's own schedule would keep the
    // emitter alive for good.
    emitter->schedule("tick", [self = emitter.get()](float seconds) { self->tick(seconds); });
    return emitter;
}

bool ParticleEmitter::load(const std::string& path) {
    const auto text = engine::FileUtils::getInstance().read(path);
    if (!text) {
        base::log("%s, json file %s not exist!", "load", path.c_str());
        return false;
    }
    const base::JsonDocument document(*text);
    base::log("== ParticleEmitter::load( %s )", path.c_str());
    if (!document.isValid()) {
        base::log("%s", document.error().c_str());
        return false;
    }
    try {
        // The file is read completely before `setSettings` runs, so a failed load leaves the old
        // settings, the live particles and any shooting as they were.
        setSettings(EmitterSettings::read(document.root()));
    } catch (const base::JsonError& error) {
        base::log("%s", error.what());
        return false;
    }
    stopShoot();
    return true;
}

void ParticleEmitter::setSettings(EmitterSettings settings) {
    // Has to come first: the particles hold plain pointers to the old settings, which may go away
    // with the assignment below.
    retireAll();
    _settings = std::make_shared<EmitterSettings>(std::move(settings));
}

Ref<ParticleEmitter> ParticleEmitter::clone() const {
    auto copy = create();
    // Only the pointer is copied, so stepped generators run on across the original and its clones.
    copy->_settings = _settings;
    copy->_autoRemoves = _autoRemoves;
    return copy;
}

void ParticleEmitter::startShoot_Num(int particles) {
    _shooting = Shooting::ByNumber;
    _particlesLeft = particles;
    // Drops the fraction left over from an earlier shoot.
    _accumulator = 0;
}

void ParticleEmitter::startShoot_Duration(float seconds) {
    _shooting = Shooting::ByDuration;
    _secondsLeft = seconds;
    _accumulator = 0;
}

// Leaves `_shooting` as it is, so `tick` can tell a stopped emitter from one that has never shot,
// and still removes the former when its last particle is gone.
void ParticleEmitter::stopShoot() {
    _particlesLeft = 0;
    _secondsLeft = 0;
}

bool ParticleEmitter::hasMoreToShoot() const {
    return _shooting == Shooting::ByNumber ? _particlesLeft > 0 : _secondsLeft > 0;
}

// Shoots first, so new particles are stepped in the same frame. A particle that dies in this step
// is taken out on the next tick.
void ParticleEmitter::tick(float seconds) {
    if (hasMoreToShoot()) {
        shoot(seconds);
    } else if (_autoRemoves && _shooting != Shooting::Never && _particles.empty()) {
        // The removal may release the last reference to the emitter, so nothing may touch a member
        // afterwards.
        removeSelf();
        return;
    }
    for (Ref<Particle>& particle : _particles) {
        if (particle->isDead()) {
            retire(particle);
            // Marks the place and leaves the erasing until after the loop, which keeps the
            // iteration valid and the order oldest first.
            particle = nullptr;
        } else {
            particle->tick(seconds);
        }
    }
    std::erase(_particles, nullptr);
}

void ParticleEmitter::shoot(float seconds) {
    // The fraction carries over between frames: 20 per second over 0.125 seconds makes 2.5, so two
    // are emitted and 0.5 waits. Exactly 1 waits as well. What exceeds the cap after a long frame
    // is dropped.
    _accumulator = std::min(_accumulator + seconds * _settings->particlesPerSecond, kMaxParticlesPerTick);
    while (_accumulator > 1 && hasMoreToShoot()) {
        emit();
        _accumulator -= 1;
        _particlesLeft -= _shooting == Shooting::ByNumber ? 1 : 0;
    }
    // Subtracted after the loop, so the last frame of a duration shoots for its full length.
    _secondsLeft -= _shooting == Shooting::ByDuration ? seconds : 0;
}

Ref<Particle> ParticleEmitter::getOneParticle() {
    return ParticleManager::getInstance().getFreeParticle();
}

Ref<Particle> ParticleEmitter::makeParticle() const {
    Ref<Particle> particle = getOneParticle();
    particle->launch(*_settings);
    return particle;
}

void ParticleEmitter::emit() {
    const Ref<Particle> particle = makeParticle();
    // A holder needs a parent to stand in. Without one, the particles go into the emitter itself.
    Node& home = _settings->keepsLocal || !getParent() ? *this : makeHolder();
    if (SlideTailSprite* tail = particle->getTail()) {
        home.addChild(tail);
        tail->scheduleUpdate();
    }
    home.addChild(particle);
    _particles.push_back(particle);
}

/// A stand-in that stays where the emitter is now.
engine::Node& ParticleEmitter::makeHolder() {
    const Ref<Node> holder = Node::create();
    holder->setName("__particle_local_tmp__");
    holder->setScale(getScaleX(), getScaleY());
    holder->setPosition(getPosition());
    holder->setOpacity(getOpacity());
    getParent()->addChild(holder, getLocalZOrder());
    // The parent's child list keeps the holder alive once the local reference is gone. Each
    // particle gets its own holder, which `retire` removes with it.
    return *holder;
}

void ParticleEmitter::retire(const Ref<Particle>& particle) {
    // Has to be read before the particle is taken off its parent, or a holder could no longer be
    // found and would stay in the scene.
    Node* home = particle->getParent();
    particle->removeFromParent();
    particle->dropTail();
    if (home && home != this) {
        home->removeFromParent();
    }
    ParticleManager::getInstance().giveBackParticle(particle);
}

void ParticleEmitter::retireAll() {
    // Empties the member before the first particle is retired, so the list holds none that already
    // went back to the pool.
    for (const Ref<Particle>& particle : std::exchange(_particles, {})) {
        retire(particle);
    }
}

// Leaving the parent comes last, because it may release the emitter.
void ParticleEmitter::removeSelf() {
    unscheduleAll();
    retireAll();
    removeFromParent();
}

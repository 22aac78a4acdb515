/*
 * Forwards position, stop and removal to every emitter of a running effect, keeping the position
 * so that it can be read back.
 */
#include "play/effects/Fx.h"

#include "play/effects/particles/ParticleEmitter.h"

void Fx::setPosition(engine::Vec2 position) {
    _position = position;
    for (const auto& emitter : _emitters) {
        emitter->setPosition(position);
    }
}

void Fx::stop() {
    for (const auto& emitter : _emitters) {
        emitter->stopShoot();
    }
}

void Fx::removeFromScene() {
    stop();
    for (const auto& emitter : _emitters) {
        emitter->removeSelf();
    }
}

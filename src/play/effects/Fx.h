#pragma once

#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

class ParticleEmitter;

/// One running instance of an effect. Letting it go leaves its emitters in the scene until they finish.
class Fx {
public:
    Fx(std::vector<engine::Ref<ParticleEmitter>> emitters, engine::Vec2 position)
        : _emitters(std::move(emitters)), _position(position) {}

    engine::Vec2 getPosition() const { return _position; }
    /// Particles that are not keep-local stay where they are.
    void setPosition(engine::Vec2 position);
    /// Emits no more; the particles live out their lives.
    void stop();
    /// The effect disappears at once.
    void removeFromScene();

    const std::vector<engine::Ref<ParticleEmitter>>& getEmitters() const { return _emitters; }

private:
    std::vector<engine::Ref<ParticleEmitter>> _emitters;
    engine::Vec2 _position;
};

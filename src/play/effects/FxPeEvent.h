#pragma once

#include "base/Json.h"
#include "play/effects/particles/ParticleEmitter.h"

/// One emitter of an effect, and how it is shot.
class FxPeEvent {
public:
    /// Empty when the event is malformed or its emitter file cannot be loaded.
    static std::shared_ptr<FxPeEvent> create(const std::string& folder, base::Json event);

    /// Adds a shooting clone of the emitter to the parent.
    engine::Ref<ParticleEmitter> start(engine::Node& parent, int zOrder, engine::Vec2 position) const;

private:
    bool load(const std::string& folder, base::Json event);

    engine::Ref<ParticleEmitter> _prototype;
    /// Without a count the emitter shoots for the duration.
    std::optional<int> _particleCount;
    float _durationSeconds = 0;
    float _prepareSeconds = 0;
};

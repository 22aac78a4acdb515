/*
 * Loads one emitter with its overrides into a prototype, then starts clones of it on demand.
 * Loading settles the shooting mode, the preparation time and the settings, and start only reads
 * them, so one event can be started many times.
 */
#include "play/effects/FxPeEvent.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Log.h"
#include "play/effects/particles/EffectJson.h"

namespace {
constexpr float kPrepareStepSeconds = 0.06f;
constexpr float kMaxPrepareSeconds = 60;
}  // namespace

std::shared_ptr<FxPeEvent> FxPeEvent::create(const std::string& folder, base::Json event) {
    auto made = std::make_shared<FxPeEvent>();
    try {
        // A missing required key throws and a failed file load returns false; both end in the same
        // log line and a null result.
        if (made->load(folder, event)) {
            return made;
        }
    } catch (const base::JsonError& error) {
        base::log("%s", error.what());
    }
    base::log("load file %s failed.", event["pe"].asString().c_str());
    return nullptr;
}

bool FxPeEvent::load(const std::string& folder, base::Json event) {
    const auto path = base::joinInside(folder, event.requireString("pe"));
    _prototype = ParticleEmitter::create();
    if (!path || !_prototype->load(*path)) {
        return false;
    }
    // A count takes precedence over a duration, and the duration is required only when there is no
    // count.
    if (event.has("num")) {
        _particleCount = event.requireInt("num");
    } else {
        _durationSeconds = event.requireFloat("duration");
    }
    // The cap bounds the loop in start to about 1000 steps of 0.06 seconds.
    _prepareSeconds = std::min(effect_json::number(event, "prepare_time", 0), kMaxPrepareSeconds);

    // The prototype is this event's own, so its clones inherit the overrides.
    EmitterSettings settings = _prototype->getSettings();
    // The key is checked first because the generators fall back to defaults: without the check, a
    // missing color would replace the emitter's own with white, and a missing opacity would set it
    // to 0.
    if (event.has("color")) {
        settings.color = effect_json::colorGenerator(event, "color");
    }
    if (event.has("opacity")) {
        settings.opacity = effect_json::floatGenerator(event, "opacity");
    }
    if (event.has("position")) {
        settings.position = effect_json::positionGenerator(event, "position");
    }
    _prototype->setSettings(std::move(settings));
    return true;
}

engine::Ref<ParticleEmitter> FxPeEvent::start(engine::Node& parent, int zOrder, engine::Vec2 position) const {
    auto emitter = _prototype->clone();
    if (_particleCount) {
        emitter->startShoot_Num(*_particleCount);
    } else {
        emitter->startShoot_Duration(_durationSeconds);
    }
    emitter->setAutoRemoveWhenFinish(true);
    emitter->setPosition(position);
    parent.addChild(emitter, zOrder);
    float preparedSeconds = 0;
    // Runs the emitter ahead in whole steps, so the time is rounded up: 0.1 seconds takes two
    // steps, or 0.12.
    while (preparedSeconds < _prepareSeconds) {
        emitter->tick(kPrepareStepSeconds);
        preparedSeconds += kPrepareStepSeconds;
    }
    return emitter;
}

/*
 * Builds an effect description from JSON and starts running instances from it. Creation is all or
 * nothing: one event that fails discards the whole effect, so a description that exists has all
 * its emitters.
 */
#include "play/effects/FxInfo.h"

#include "base/Log.h"
#include "play/effects/FxPeEvent.h"

std::shared_ptr<FxInfo> FxInfo::create(const std::string& folder, base::Json events) {
    if (!events.isArray()) {
        base::log("an effect of %s is missing or is no array", folder.c_str());
        return nullptr;
    }
    auto info = std::make_shared<FxInfo>();
    for (const base::Json description : events) {
        auto event = FxPeEvent::create(folder, description);
        if (!event) {
            base::log(" FxPeEvent::create failed.");
            return nullptr;
        }
        info->_events.push_back(std::move(event));
    }
    return info;
}

std::shared_ptr<Fx> FxInfo::createFx(engine::Node* parent, int zOrder, engine::Vec2 position) const {
    std::vector<engine::Ref<ParticleEmitter>> emitters;
    emitters.reserve(_events.size());
    for (const auto& event : _events) {
        // Each start returns a new clone, so instances made from the same description do not share
        // emitters.
        emitters.push_back(event->start(*parent, zOrder, position));
    }
    return std::make_shared<Fx>(std::move(emitters), position);
}

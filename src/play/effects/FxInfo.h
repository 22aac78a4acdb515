#pragma once

#include "base/Json.h"
#include "play/effects/Fx.h"

namespace engine {
class Node;
}
class FxPeEvent;

/// The description of an effect: emitters that start together at one point.
class FxInfo {
public:
    /// From an array of events whose emitter files lie in `folder`. Empty when it is no array or any event fails.
    static std::shared_ptr<FxInfo> create(const std::string& folder, base::Json events);

    /// Starts an instance among the parent's children.
    std::shared_ptr<Fx> createFx(engine::Node* parent, int zOrder, engine::Vec2 position) const;

private:
    std::vector<std::shared_ptr<FxPeEvent>> _events;
};

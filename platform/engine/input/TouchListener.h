#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Node;

/// One finger. Locations are in world space.
struct Touch {
    /// Stays the same from touch-down to release.
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

/// Listeners are attached with `Node::addTouchListener`. New touches reach those whose node is in the running scene
/// and visible, the node drawn last first.
class TouchListenerBase : public RefCounted {
public:
    bool enabled = true;

    /// Null while it is not attached.
    Node* getNode() const { return _node; }

private:
    friend class Node;

    Node* _node = nullptr;
};

/// Is offered each new touch, wherever it lands, and follows those that it claims. A claimed touch ends in exactly
/// one of `onEnded` and `onCancelled` while the listener is attached; the latter also when the node has left the scene.
class TouchListener : public TouchListenerBase {
public:
    static Ref<TouchListener> create() { return makeRef<TouchListener>(); }

    /// True claims the touch.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
    /// Keeps claimed touches from all listeners behind this one and from every multi-touch listener.
    bool swallows = false;
};

/// Gets every touch that no `TouchListener` swallowed.
class MultiTouchListener : public TouchListenerBase {
public:
    static Ref<MultiTouchListener> create() { return makeRef<MultiTouchListener>(); }

    using Handler = std::function<void(const std::vector<Touch>&)>;
    Handler onBegan;
    Handler onMoved;
    Handler onEnded;
    Handler onCancelled;
};

}  // namespace engine

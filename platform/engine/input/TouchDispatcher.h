#pragma once

#include <map>

#include "engine/input/TouchListener.h"

namespace engine {

/// Delivers touches to the listeners of the running scene. The window feeds it, and so may a test. Locations are in
/// design points.
class TouchDispatcher {
public:
    /// An id that is still down is cancelled first.
    void touchBegan(int id, Vec2 location);
    /// These three ignore an id that is not down.
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    void cancelAll();

    /// Leaves a touch to one of the listeners that claimed it, as when a list starts to scroll under a pressed
    /// button. The others get `onCancelled`.
    void capture(int id, TouchListener* keeper);

private:
    struct Finger {
        Touch touch;
        std::vector<Ref<TouchListener>> claimants;
        bool swallowed = false;
    };

    static std::vector<Ref<TouchListenerBase>> listenersFrontToBack();
    static void notifyMultiTouch(MultiTouchListener::Handler MultiTouchListener::*handler, const Touch& touch);
    void release(int id, bool cancelled);

    std::map<int, Finger> _fingers;
};

}  // namespace engine

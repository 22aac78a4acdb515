/*
 * Turns raw finger events into calls on the touch listeners of the running scene. A new touch is
 * offered from front to back; the listeners that claim it are stored with the finger, and later
 * moves and the release go to them without searching the scene again. Multi-touch listeners are
 * looked up anew for each event and are left out once a claimant swallows the touch. Handlers may
 * change listeners, nodes or the finger table while they run, so the loops work on copies and look
 * the finger up again.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

bool isListening(const TouchListenerBase& listener) {
    return listener.enabled && listener.getNode() && listener.getNode()->isRunning();
}

/// Takes the handler by value and holds the node, as the handler may replace itself or drop its node.
template <class Handler, class Argument>
void notify(const TouchListenerBase& listener, Handler handler, const Argument& argument) {
    if (const Ref<Node> node = listener.getNode(); node && handler) {
        handler(argument);
    }
}

}  // namespace

std::vector<Ref<TouchListenerBase>> TouchDispatcher::listenersFrontToBack() {
    std::vector<Ref<Node>> nodes;
    if (Node* scene = Director::getInstance().getRunningScene()) {
        scene->collectTouchable(nodes);
    }
    // Sorted back to front and then walked in reverse, so among equal orders the node collected
    // last comes first: A and B at 0 and C at 1 give C, B, A. The sort must be stable for that.
    std::stable_sort(nodes.begin(), nodes.end(), [](const Ref<Node>& first, const Ref<Node>& second) {
        return first->getGlobalZOrder() < second->getGlobalZOrder();
    });
    std::vector<Ref<TouchListenerBase>> listeners;
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        listeners.insert(listeners.end(), (*node)->_touchListeners.begin(), (*node)->_touchListeners.end());
    }
    return listeners;
}

void TouchDispatcher::notifyMultiTouch(MultiTouchListener::Handler MultiTouchListener::*handler, const Touch& touch) {
    for (const auto& each : listenersFrontToBack()) {
        if (const auto listener = refCast<MultiTouchListener>(each); listener && isListening(*listener)) {
            notify(*listener, *listener.*handler, std::vector{touch});
        }
    }
}

void TouchDispatcher::touchBegan(int id, Vec2 location) {
    touchCancelled(id);
    const Touch touch{id, location, location, location};
    _fingers[id] = {.touch = touch};
    for (const auto& each : listenersFrontToBack()) {
        const auto listener = refCast<TouchListener>(each);
        // The handler is called through a copy, so it may replace `onBegan` while it runs.
        if (!listener || !isListening(*listener) || !listener->onBegan || !std::function(listener->onBegan)(touch)) {
            continue;
        }
        // The handler may have cancelled this very touch. The listener was not yet among the
        // claimants then, so it is told here.
        const auto finger = _fingers.find(id);
        if (finger == _fingers.end()) {
            notify(*listener, listener->onCancelled, touch);
            return;
        }
        finger->second.claimants.push_back(listener);
        if (listener->swallows) {
            finger->second.swallowed = true;
            return;
        }
    }
    notifyMultiTouch(&MultiTouchListener::onBegan, touch);
}

void TouchDispatcher::touchMoved(int id, Vec2 location) {
    const auto found = _fingers.find(id);
    if (found == _fingers.end() || found->second.touch.location == location) {
        return;
    }
    // Moving from (10,10) to (12,15) leaves (10,10) as the previous location and a delta of (2,5).
    found->second.touch.previousLocation = std::exchange(found->second.touch.location, location);
    // A copy, as a handler may erase the finger or exchange its claimants during the loop.
    const Finger finger = found->second;
    for (const auto& listener : finger.claimants) {
        // An earlier listener may have captured or cancelled the touch.
        const auto now = _fingers.find(id);
        if (now != _fingers.end() && std::ranges::count(now->second.claimants, listener) && isListening(*listener)) {
            notify(*listener, listener->onMoved, finger.touch);
        }
    }
    if (!finger.swallowed && _fingers.contains(id)) {
        notifyMultiTouch(&MultiTouchListener::onMoved, finger.touch);
    }
}

void TouchDispatcher::touchEnded(int id, Vec2 location) {
    // Claimants get the last stretch as a move before the end; nothing is sent if the finger lifts
    // where it last was.
    touchMoved(id, location);
    release(id, false);
}

void TouchDispatcher::touchCancelled(int id) {
    release(id, true);
}

void TouchDispatcher::cancelAll() {
    // Handlers may change the map, so the first entry is fetched anew each time instead of keeping
    // an iterator.
    while (!_fingers.empty()) {
        release(_fingers.begin()->first, true);
    }
}

void TouchDispatcher::release(int id, bool cancelled) {
    // Taken out before anyone is told, so a handler that cancels the same id finds nothing and no
    // claimant is told twice.
    const auto released = _fingers.extract(id);
    if (!released) {
        return;
    }
    const Finger& finger = released.mapped();
    for (const auto& listener : finger.claimants) {
        // A listener that was disabled, or whose node stopped running, gets a cancel even when the
        // finger was lifted normally.
        notify(*listener, cancelled || !isListening(*listener) ? listener->onCancelled : listener->onEnded,
               finger.touch);
    }
    if (!finger.swallowed) {
        notifyMultiTouch(cancelled ? &MultiTouchListener::onCancelled : &MultiTouchListener::onEnded, finger.touch);
    }
}

void TouchDispatcher::capture(int id, TouchListener* keeper) {
    const auto found = _fingers.find(id);
    if (found == _fingers.end()) {
        return;
    }
    const Touch touch = found->second.touch;
    // The keeper becomes the sole claimant before the others are told, so their handlers already
    // see the new state. A swallowed touch stays swallowed.
    for (const auto& listener : std::exchange(found->second.claimants, {keeper})) {
        if (listener != keeper) {
            notify(*listener, listener->onCancelled, touch);
        }
    }
}

}  // namespace engine

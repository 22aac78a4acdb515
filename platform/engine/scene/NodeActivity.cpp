/*
 * Connects a node to the services that make it act: actions go to the action runner, timers to the
 * director's scheduler, and touch listeners are kept by the node itself. The per-frame update is
 * an ordinary timer under a reserved name, so it follows the same path as a caller's timers. A
 * listener belongs to one node at a time, with its back pointer and the node's list changed
 * together.
 */
#include <algorithm>

#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/actions/ActionRunner.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Apart from any name that a caller would choose.
constexpr std::string_view kUpdateTimer = "<update>";

Scheduler& scheduler() {
    return Director::getInstance().getScheduler();
}

}  // namespace

void Node::run(Ref<Action> action) {
    if (action) {
        ActionRunner::getInstance().start(*this, std::move(action));
    }
}

void Node::run(Ref<Action> action, int tag) {
    if (action) {
        // Set before the start, so the action can be found by its tag as soon as it runs.
        action->setTag(tag);
        run(std::move(action));
    }
}

void Node::stopAction(Action* action) {
    // Only an action in this node's own list is stopped; one that runs on another node, or has
    // already ended, is left alone.
    if (std::find(_actions.begin(), _actions.end(), action) != _actions.end()) {
        ActionRunner::stop(*action);
    }
}

void Node::stopActionsByTag(int tag) {
    // Searches afresh each time, as stopping changes the list. The loop relies on a stopped action
    // leaving `_actions`.
    while (Action* action = getActionByTag(tag)) {
        ActionRunner::stop(*action);
    }
}

void Node::stopAllActions() {
    while (!_actions.empty()) {
        ActionRunner::stop(*_actions.back());
    }
}

Action* Node::getActionByTag(int tag) const {
    const auto found =
        std::find_if(_actions.begin(), _actions.end(), [tag](const auto& action) { return action->getTag() == tag; });
    return found == _actions.end() ? nullptr : found->get();
}

void Node::schedule(std::string_view name, std::function<void(float)> callback, float intervalSeconds) {
    _hasTimers = true;
    // The last value makes the timer repeat; `scheduleOnce` passes false and is otherwise the
    // same.
    scheduler().add({this, this, std::string(name), std::move(callback), intervalSeconds, true});
}

void Node::scheduleOnce(std::string_view name, std::function<void(float)> callback, float delaySeconds) {
    _hasTimers = true;
    scheduler().add({this, this, std::string(name), std::move(callback), delaySeconds, false});
}

void Node::unschedule(std::string_view name) {
    scheduler().unschedule(this, name);
}

void Node::unscheduleAll() {
    // Spares the scheduler a call for nodes that have not used a timer, which counts when
    // `stopActivity` walks a whole subtree. Unscheduling by name leaves the flag set, at the cost
    // of one needless call.
    if (std::exchange(_hasTimers, false)) {
        scheduler().unscheduleAll(this);
    }
}

bool Node::isScheduled(std::string_view name) const {
    return scheduler().isScheduled(this, name);
}

void Node::scheduleUpdate() {
    // Repeated calls keep the one timer, so `update` does not run twice in a frame.
    if (!isScheduled(kUpdateTimer)) {
        schedule(kUpdateTimer, [this](float seconds) { update(seconds); });
    }
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateTimer);
}

void Node::update(float) {}

void Node::addTouchListener(Ref<TouchListenerBase> listener) {
    if (!listener || listener->_node == this) {
        return;
    }
    if (listener->_node) {
        // The old node drops its reference here; the `listener` parameter keeps the object alive
        // until the new list holds it.
        listener->_node->removeTouchListener(listener);
    }
    listener->_node = this;
    _touchListeners.push_back(std::move(listener));
}

void Node::removeTouchListener(TouchListenerBase* listener) {
    if (listener && listener->_node == this) {
        listener->_node = nullptr;
        _touchListeners.erase(std::find(_touchListeners.begin(), _touchListeners.end(), listener));
    }
}

}  // namespace engine

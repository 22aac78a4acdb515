/*
 * Keeps a list of runs and advances the live ones once a frame, in the order of starting. Stopping
 * only unlinks the action from its node; its run stays in the list, counts as over and is swept
 * out when the update ends. That lets callbacks start and stop actions while the list is being
 * walked.
 */
#include "engine/actions/ActionRunner.h"

#include <algorithm>

namespace engine {

void ActionRunner::start(Node& target, Ref<Action> action) {
    stop(*action);
    action->_runningOn = &target;
    target._actions.push_back(action);
    // The new number ends any earlier run of this action that is still listed, so a restart from
    // its own callback never advances it twice.
    _runs.push_back({action, ++action->_run, nullptr});
    action->start(target);
}

void ActionRunner::stop(Action& action) {
    if (Node* target = std::exchange(action._runningOn, nullptr)) {
        auto& actions = target->_actions;
        actions.erase(std::find(actions.begin(), actions.end(), &action));
    }
}

void ActionRunner::stopForRemoval(Node& target) {
    for (const auto& action : std::vector(target._actions)) {
        if (action == _current && action->outlivesRemoval()) {
            _currentRemovedItsTarget = true;
        } else {
            stop(*action);
        }
    }
}

void ActionRunner::update(float seconds) {
    // Runs are reached by index, as a callback may append to the vector and move its storage.
    for (std::size_t index = 0, count = _runs.size(); index < count; ++index) {
        if (!_runs[index].isOver()) {
            advance(index, seconds);
        }
    }
    // What an action holds is let go outside this loop, as its destructors may start actions.
    for (const Run& run : _runs) {
        if (run.isOver()) {
            keepUntilFrameEnd(run.action);
            keepUntilFrameEnd(run.removedTarget);
        }
    }
    std::erase_if(_runs, [](const Run& run) { return run.isOver(); });
}

void ActionRunner::advance(std::size_t index, float seconds) {
    Action& action = *_runs[index].action;
    const Ref<Node> target = action._runningOn;
    if (target->isPaused() || !(target->isRunning() || _runs[index].removedTarget)) {
        return;
    }
    _current = &action;
    const bool finished = action.advance(*target, seconds).has_value();
    _current = nullptr;

    Run& run = _runs[index];
    if (std::exchange(_currentRemovedItsTarget, false)) {
        run.removedTarget = target;
    }
    // If the action was restarted while it advanced, this run is over already, and stopping here
    // would end the new one.
    if (finished && !run.isOver()) {
        stop(action);
    }
}

void ActionRunner::clear() {
    for (const Run& run : std::exchange(_runs, {})) {
        stop(*run.action);
    }
}

}  // namespace engine

#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Advances the actions of all nodes, in the order they were started. Callers use `Node::run`.
class ActionRunner {
public:
    static ActionRunner& getInstance() { return immortal<ActionRunner>(); }

    void start(Node& target, Ref<Action> action);
    static void stop(Action& action);
    /// Stops the node's actions, except a sequence that is itself causing the removal.
    void stopForRemoval(Node& target);
    /// Whether a callback of the action being advanced has stopped it.
    bool wasCurrentStopped() const { return _current && !_current->_runningOn; }

    /// An action started meanwhile begins with the next frame.
    void update(float seconds);
    void clear();

private:
    struct Run {
        Ref<Action> action;
        /// Tells this run from a later one of the same action.
        unsigned number = 0;
        /// Holds a node that the action has removed, until the action ends.
        Ref<Node> removedTarget;

        bool isOver() const { return !action->_runningOn || action->_run != number; }
    };

    void advance(std::size_t index, float seconds);

    std::vector<Run> _runs;
    Action* _current = nullptr;
    bool _currentRemovedItsTarget = false;
};

}  // namespace engine

/*
 * Combines actions into larger ones that are actions themselves, so they nest freely. Each
 * composite starts and advances its members directly; the runner knows only the outermost action.
 * What a member returns from advance steers the flow: nothing means it needs further frames, a
 * number is unused time that a sequence or repeat spends at once on what follows. Timing therefore
 * does not drift by part of a frame at each step.
 */
#include <algorithm>

#include "engine/actions/ActionRunner.h"
#include "engine/actions/Actions.h"

namespace engine {
namespace {

class Group : public Action {
public:
    // Null members are dropped here, so the loops below can use every member unchecked.
    explicit Group(std::vector<Ref<Action>> members) : _members(std::move(members)) { std::erase(_members, nullptr); }

    // An endless group must not outlive the removal of its node, since its run would hold the node
    // without end.
    bool outlivesRemoval() const override { return !isEndless(); }
    bool isEndless() const override {
        return std::any_of(_members.begin(), _members.end(), [](const auto& member) { return member->isEndless(); });
    }

protected:
    std::vector<Ref<Action>> _members;
};

class Sequence : public Group {
public:
    using Group::Group;

    void start(Node&) override {
        _index = 0;
        _stepStarted = false;
    }

    std::optional<float> advance(Node& target, float seconds) override {
        for (; _index < _members.size(); ++_index, _stepStarted = false) {
            // A step is started only when its turn comes, so it reads its start values after the
            // earlier steps have done their work.
            if (!std::exchange(_stepStarted, true)) {
                _members[_index]->start(target);
            }
            const auto leftOver = _members[_index]->advance(target, seconds);
            // A step that has restarted this very sequence leaves it at its beginning.
            if (!leftOver || !_stepStarted) {
                return std::nullopt;
            }
            // With a frame of 0.25 s, a step that needs 0.2 s leaves 0.05 s for the next. Once a
            // callback has stopped the whole action, later steps get no time: instant ones still
            // run, up to the first step that needs time.
            seconds = ActionRunner::getInstance().wasCurrentStopped() ? 0 : *leftOver;
        }
        return seconds;
    }

private:
    std::size_t _index = 0;
    bool _stepStarted = false;
};

class Spawn : public Group {
public:
    using Group::Group;

    // All members start before any of them advances, so each reads the node as it was before the
    // group changed it.
    void start(Node& target) override {
        _finished.assign(_members.size(), false);
        for (const auto& member : _members) {
            member->start(target);
        }
    }

    std::optional<float> advance(Node& target, float seconds) override {
        // The longest member decides what is left: in a frame of 0.5 s, members that need 0.2 and
        // 0.3 s leave 0.3 and 0.2, and the group returns 0.2. An empty group finishes at once and
        // returns all the time.
        float leastLeftOver = seconds;
        for (std::size_t index = 0; index < _members.size(); ++index) {
            if (_finished[index]) {
                continue;
            }
            if (const auto leftOver = _members[index]->advance(target, seconds)) {
                _finished[index] = true;
                leastLeftOver = std::min(leastLeftOver, *leftOver);
            }
        }
        const bool allFinished = std::find(_finished.begin(), _finished.end(), false) == _finished.end();
        return allFinished ? std::optional(leastLeftOver) : std::nullopt;
    }

private:
    std::vector<bool> _finished;
};

class Repeat : public Action {
public:
    /// Without a number of rounds it never ends.
    Repeat(Ref<Action> action, std::optional<int> rounds) : _action(std::move(action)), _rounds(rounds) {}

    bool isEndless() const override { return !_rounds || _action->isEndless(); }

    void start(Node&) override {
        _roundsDone = 0;
        _roundStarted = false;
    }

    std::optional<float> advance(Node& target, float seconds) override {
        // With zero or fewer rounds nothing is played and all the time is handed back.
        while (!_rounds || _roundsDone < *_rounds) {
            const bool isFresh = !std::exchange(_roundStarted, true);
            if (isFresh) {
                _action->start(target);
            }
            const auto leftOver = _action->advance(target, seconds);
            if (!leftOver) {
                return std::nullopt;
            }
            _roundStarted = false;
            // Endless repeats are not counted, so the counter cannot overflow.
            _roundsDone += _rounds ? 1 : 0;
            // An endless round that takes no time is played once a frame.
            const bool wouldSpin = !_rounds && isFresh && *leftOver >= seconds;
            // Leaving here keeps a round without duration from looping forever within one frame,
            // and keeps a stopped action from beginning another round.
            if (wouldSpin || ActionRunner::getInstance().wasCurrentStopped()) {
                return std::nullopt;
            }
            seconds = *leftOver;
        }
        return seconds;
    }

private:
    Ref<Action> _action;
    std::optional<int> _rounds;
    int _roundsDone = 0;
    bool _roundStarted = false;
};

}  // namespace

Ref<Action> sequence(std::vector<Ref<Action>> steps) {
    return makeRef<Sequence>(std::move(steps));
}

Ref<Action> spawn(std::vector<Ref<Action>> actions) {
    return makeRef<Spawn>(std::move(actions));
}

Ref<Action> repeat(Ref<Action> action, int times) {
    return makeRef<Repeat>(std::move(action), times);
}

Ref<Action> repeatForever(Ref<Action> action) {
    return makeRef<Repeat>(std::move(action), std::nullopt);
}

}  // namespace engine

#pragma once

#include <optional>

#include "engine/actions/Easing.h"
#include "engine/scene/Node.h"

namespace engine {

/// Something that happens to a node over time.
class Action : public RefCounted {
public:
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

    /// Called before the first `advance`, and again for every repetition.
    virtual void start(Node& target) = 0;
    /// Yields nothing while the action goes on; once it has finished, the part of `seconds` that it did not need.
    virtual std::optional<float> advance(Node& target, float seconds) = 0;
    /// Whether the action, when it removes its own node, is still played to its end. Sequences are.
    virtual bool outlivesRemoval() const { return false; }
    virtual bool isEndless() const { return false; }

private:
    friend class ActionRunner;

    int _tag = kNoTag;
    Node* _runningOn = nullptr;
    unsigned _run = 0;
};

/// Base of actions that take no time.
class InstantAction : public Action {
public:
    void start(Node&) override {}
    std::optional<float> advance(Node& target, float seconds) final;

protected:
    virtual void update(Node& target) = 0;
};

/// Base of actions that take a fixed time.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds) : _durationSeconds(seconds) {}

    float getDuration() const { return _durationSeconds; }
    void setEasing(Easing easing) { _easing = easing; }

    void start(Node& target) final;
    std::optional<float> advance(Node& target, float seconds) final;

protected:
    /// The place to read start values from the target.
    virtual void startWithTarget(Node&) {}
    /// `progress` is eased and ends at exactly 1.
    virtual void update(Node& target, float progress) = 0;

private:
    float _durationSeconds;
    double _elapsedSeconds = 0;
    Easing _easing = Easing::Linear;
};

}  // namespace engine

#pragma once

#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Node;

/// Timers keyed by a target and a name, fired in the order they were made. A callback may schedule and unschedule
/// anything. Nodes use `Node::schedule`; any other target must unschedule itself before it dies.
class Scheduler {
public:
    /// Gets the seconds since it was scheduled or last fired.
    using Callback = std::function<void(float seconds)>;

    /// An interval of 0 fires every frame; a timer fires at most once a frame. Scheduling a key again keeps one
    /// timer, with the new callback and interval, and starts its wait anew.
    void schedule(const void* target, std::string_view name, Callback callback, float intervalSeconds = 0);
    void scheduleOnce(const void* target, std::string_view name, Callback callback, float delaySeconds);
    void unschedule(const void* target, std::string_view name);
    void unscheduleAll(const void* target);
    bool isScheduled(const void* target, std::string_view name) const;

    void update(float seconds);
    void clear();

private:
    friend class Node;

    struct Timer {
        const void* target = nullptr;
        /// Set when the target is a node, whose timers wait while it is paused or outside the running scene.
        Node* node = nullptr;
        std::string name;
        Callback callback;
        float intervalSeconds = 0;
        bool repeats = true;
        double waitedSeconds = 0;
        double secondsSinceFired = 0;
        bool cancelled = false;
    };

    void add(Timer timer);
    void advance(Timer& timer, float seconds);

    std::list<Timer> _timers;
    std::unordered_multimap<const void*, Timer*> _byTarget;
};

}  // namespace engine

/*
 * Keeps timers in a list that sets the firing order, with an index from target to timer for
 * lookups. Cancelling takes a timer out of the index at once but only flags it in the list;
 * `update` sweeps flagged timers out after its pass. A callback can therefore cancel its own timer
 * while it runs.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {
/// Lets sixty frames of 1/60 s complete a second in spite of rounding.
constexpr double kToleranceSeconds = 1e-6;
}  // namespace

void Scheduler::schedule(const void* target, std::string_view name, Callback callback, float intervalSeconds) {
    add({target, nullptr, std::string(name), std::move(callback), intervalSeconds, true});
}

void Scheduler::scheduleOnce(const void* target, std::string_view name, Callback callback, float delaySeconds) {
    add({target, nullptr, std::string(name), std::move(callback), delaySeconds, false});
}

void Scheduler::add(Timer timer) {
    unschedule(timer.target, timer.name);
    Timer& added = _timers.emplace_back(std::move(timer));
    // The index holds plain pointers, which stay valid because list elements do not move.
    _byTarget.emplace(added.target, &added);
}

void Scheduler::unschedule(const void* target, std::string_view name) {
    for (auto [entry, end] = _byTarget.equal_range(target); entry != end; ++entry) {
        if (entry->second->name == name) {
            entry->second->cancelled = true;
            // `add` keeps each key unique, so one match is enough; the erase also invalidates
            // `entry`.
            _byTarget.erase(entry);
            return;
        }
    }
}

void Scheduler::unscheduleAll(const void* target) {
    for (auto [entry, end] = _byTarget.equal_range(target); entry != end; ++entry) {
        entry->second->cancelled = true;
    }
    _byTarget.erase(target);
}

bool Scheduler::isScheduled(const void* target, std::string_view name) const {
    const auto [first, end] = _byTarget.equal_range(target);
    return std::any_of(first, end, [name](const auto& entry) { return entry.second->name == name; });
}

void Scheduler::update(float seconds) {
    // Timers made by a callback are appended, and so wait for the next frame.
    auto timer = _timers.begin();
    for (std::size_t left = _timers.size(); left > 0; --left, ++timer) {
        if (!timer->cancelled) {
            advance(*timer, seconds);
        }
    }
    _timers.remove_if([](const Timer& each) { return each.cancelled; });
}

void Scheduler::advance(Timer& timer, float seconds) {
    // Time spent here is not counted, so the wait resumes where it stopped.
    if (timer.node && (!timer.node->isRunning() || timer.node->isPaused())) {
        return;
    }
    timer.waitedSeconds += seconds;
    timer.secondsSinceFired += seconds;
    const double overdueSeconds = timer.waitedSeconds - timer.intervalSeconds;
    if (overdueSeconds < -kToleranceSeconds) {
        return;
    }
    // Missed firings are dropped but the phase is kept: at interval 0.5 with 1.2 s waited, it
    // fires once, passes 1.2 and carries 0.2 over.
    timer.waitedSeconds = timer.intervalSeconds > 0 ? std::fmod(overdueSeconds, timer.intervalSeconds) : 0;
    // Cancelled before the call, so that the callback can schedule the same key again without
    // losing the new timer.
    if (!timer.repeats) {
        unschedule(timer.target, timer.name);
    }
    const auto elapsedSeconds = static_cast<float>(std::exchange(timer.secondsSinceFired, 0));
    if (timer.callback) {
        timer.callback(elapsedSeconds);
    }
}

void Scheduler::clear() {
    _byTarget.clear();
    // The callbacks die at the end of the scope, when list and index are already empty, so a
    // destructor they trigger can still call `unschedule`.
    const auto dropped = std::exchange(_timers, {});
}

}  // namespace engine

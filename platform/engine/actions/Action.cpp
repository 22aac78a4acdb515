/*
 * Turns frame time into progress: an instant action applies its effect and hands all the time
 * back, while an interval action eases its elapsed share and, when finished, returns what ran past
 * its end.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

std::optional<float> InstantAction::advance(Node& target, float seconds) {
    update(target);
    return seconds;
}

void IntervalAction::start(Node& target) {
    _elapsedSeconds = 0;
    startWithTarget(target);
}

std::optional<float> IntervalAction::advance(Node& target, float seconds) {
    // Lets twelve frames of 1/60 s complete 0.2 s in spite of rounding.
    constexpr double kToleranceSeconds = 1e-6;
    _elapsedSeconds += seconds;
    // A negative duration counts as zero, so for time that runs forwards the division below sees
    // only positive durations.
    const double overdueSeconds = _elapsedSeconds - std::max(0.0f, _durationSeconds);
    if (overdueSeconds < -kToleranceSeconds) {
        update(target, ease(_easing, static_cast<float>(_elapsedSeconds / _durationSeconds)));
        return std::nullopt;
    }
    update(target, 1);
    return std::max(0.0f, static_cast<float>(overdueSeconds));
}

}  // namespace engine

/*
 * Reads the system's clock unless an override's source is set. Each override keeps the source it
 * replaced and puts it back when destroyed, so nested ones must end in reverse order.
 */
#include "base/WallClock.h"

#include <chrono>
#include <utility>

namespace base {
namespace {

WallClockOverride::Source currentSource;

}  // namespace

std::int64_t wallClockMs() {
    if (currentSource) {
        return currentSource();
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

WallClockOverride::WallClockOverride(Source nowMs) : _previous(std::exchange(currentSource, std::move(nowMs))) {}

WallClockOverride::~WallClockOverride() {
    currentSource = std::move(_previous);
}

}  // namespace base

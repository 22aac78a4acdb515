#pragma once

#include <cstdint>
#include <functional>

namespace base {

/// Milliseconds since 1970.
std::int64_t wallClockMs();

/// Stands in for the system's clock, for as long as it lives. Made and used on the game's thread.
class WallClockOverride {
public:
    using Source = std::function<std::int64_t()>;

    explicit WallClockOverride(Source nowMs);
    ~WallClockOverride();
    WallClockOverride(const WallClockOverride&) = delete;
    WallClockOverride& operator=(const WallClockOverride&) = delete;

private:
    Source _previous;
};

}  // namespace base

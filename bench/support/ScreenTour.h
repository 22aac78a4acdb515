#pragma once

#include <functional>
#include <string>

namespace support {
class GameDriver;
}

namespace bench {

/// Starts the game, leads the sample player through every menu scene and window by real taps, and stops it. `visit` is
/// called on each, and may let a second pass. A new screen gets a row in the table.
void tourScreens(support::GameDriver& driver, const std::function<void(const std::string& name)>& visit);

}  // namespace bench

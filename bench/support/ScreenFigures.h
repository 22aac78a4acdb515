#pragma once

#include <string>

#include "bench/support/ReferenceFrame.h"

namespace support {
class GameDriver;
}

namespace bench {

inline constexpr double kLongestSceneBuildMs = 100;

/// States the time and the draw calls of a frame of the menu screen that is shown, against their limits.
void measureMenuFrame(const std::string& what, support::GameDriver& driver, const ReferenceFrame& reference);

}  // namespace bench

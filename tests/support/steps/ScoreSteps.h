#pragma once

#include <string>
#include <vector>

#include "support/GameDriver.h"

// Through the score scene, by real taps.

namespace support {

/// Waits for the scene and the reply, then taps through every dialog and the reward window. Returns what was said.
std::vector<std::string> hearResult(GameDriver& driver);

/// The same, and then taps continue. After a story play the film is running now; otherwise the next scene is coming.
std::vector<std::string> passScoreScene(GameDriver& driver);

/// Taps through the guide's dialogs, for as long as it shows any, and returns their texts.
std::vector<std::string> hearGuide(GameDriver& driver);

}  // namespace support

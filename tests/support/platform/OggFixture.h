#pragma once

#include <string>

#include "support/platform/Paths.h"

namespace support {

/// Writes a mono Ogg Vorbis sine at half of full scale, starting at phase 0, and returns its full path.
std::string writeTone(const TemporaryFolder& folder, const std::string& name, double hertz, double seconds);

}  // namespace support

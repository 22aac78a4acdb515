#pragma once

#include <optional>
#include <string>

// What the desktop program keeps in the data folder, whose path ends with "/". Each yields nothing when it cannot
// write.

namespace desktop {

/// This installation's device id, made at the first call. It is the device login's only credential, so only its owner
/// may read the file.
std::optional<std::string> keptDeviceId(const std::string& dataFolder);

/// Makes an assets folder that, put before the others, points the game at a `sorvane-server`.
std::optional<std::string> makeServerAssets(const std::string& dataFolder, std::string serverAddress);

}  // namespace desktop

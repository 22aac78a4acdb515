#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Geometry.h"

namespace desktop {

struct Options {
    /// The first folder that holds a file wins.
    std::vector<std::string> assetFolders;
    std::string dataFolder;
    /// In pixels. Without it the game's own window settings apply.
    std::optional<engine::Size> frameSize;
    /// Where `sorvane-server` listens. Without it the shipped server addresses apply.
    std::string serverAddress;
};

struct ExitCode {
    int value = 0;
};

/// The options, with absolute folders and the defaults filled in; or, once the help or one line about a mistake has
/// been printed, the code to exit with.
std::variant<Options, ExitCode> parseOptions(int argumentCount, const char* const* arguments);

/// Prints one line about why the program cannot run.
ExitCode refuse(const std::string& reason);

}  // namespace desktop

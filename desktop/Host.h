#pragma once

#include "desktop/Options.h"

namespace desktop {

/// Does for the game what the phone's activity does: starts it, gives it a window and runs it until it ends.
ExitCode hostGame(const Options& options);

}  // namespace desktop

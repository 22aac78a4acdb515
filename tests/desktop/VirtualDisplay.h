#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/platform/ScopedVariable.h"

namespace desktop {

/// An X server of its own in memory, on a free display number, for the real program in a real window. Programs
/// started while it runs open their windows there; the display that was set before is set again at its end.
class VirtualDisplay {
public:
    /// Throws when the server cannot start.
    VirtualDisplay();

    /// As in ":57".
    const std::string& name() const { return _name; }

    /// Runs xdotool on this display and returns the first line that it printed. Throws when it fails.
    std::string xdotool(const std::vector<std::string>& arguments) const;

    /// Sends what a window manager sends when the window's close button is pressed.
    void askToClose(unsigned long window) const;

private:
    support::ChildProcess _server;
    std::string _name;
    std::optional<support::ScopedVariable> _display;
};

}  // namespace desktop

/*
 * Starts an X server, learns its display number from its output, and then acts on that display
 * through xdotool or a direct Xlib connection. The constructor must have found the number before
 * the other methods can name the display.
 */
#include "desktop/VirtualDisplay.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace desktop {
namespace {

// The check for empty is needed because all_of holds for an empty range. Taking unsigned char
// keeps isdigit within the values it is defined for.
bool isDisplayNumber(const std::string& line) {
    return !line.empty() && std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isdigit(c); });
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

}  // namespace

// The server writes the number that it found free to the descriptor given, here its output. It listens on no network.
VirtualDisplay::VirtualDisplay()
    : _server("/usr/bin/Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x800x24"}) {
    // Other lines that the server prints are passed over; an empty one means that no more came.
    for (std::string line = _server.waitForLine(); !line.empty(); line = _server.waitForLine()) {
        if (isDisplayNumber(line)) {
            _name = ":" + line;
            // Programs started from now on inherit this. It is optional because the name is known
            // only here.
            _display.emplace("DISPLAY", _name);
            return;
        }
    }
    throw std::runtime_error("Xvfb did not start");
}

std::string VirtualDisplay::xdotool(const std::vector<std::string>& arguments) const {
    support::ChildProcess program("/usr/bin/xdotool", arguments);
    std::vector<std::string> lines;
    for (std::string line = program.waitForLine(); !line.empty(); line = program.waitForLine()) {
        lines.push_back(line);
    }
    // The output was read to its end first; 0 is no signal, so nothing is sent to stop the
    // program.
    if (program.end(0) != 0) {
        throw std::runtime_error("xdotool " + joined(arguments) + " failed: " + joined(lines));
    }
    return lines.empty() ? "" : lines.front();
}

void VirtualDisplay::askToClose(unsigned long window) const {
    Display* display = XOpenDisplay(_name.c_str());
    if (!display) {
        throw std::runtime_error("cannot reach the display " + _name);
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    // Format 32 means that the data is read as longs, which is why data.l is filled.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // Closing flushes the request.
    XCloseDisplay(display);
}

}  // namespace desktop

#include "desktop/Host.h"

/// Read by the leak checker of sanitized builds. In a window on X11, SDL opens the session bus through libdbus, which
/// keeps its connection's memory to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argumentCount, char** arguments) {
    const auto parsed = desktop::parseOptions(argumentCount, arguments);
    const auto* options = std::get_if<desktop::Options>(&parsed);
    return (options ? desktop::hostGame(*options) : std::get<desktop::ExitCode>(parsed)).value;
}

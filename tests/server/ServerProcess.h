/*
 * Starts the server program as a child process and takes its address from the first line it
 * prints.
 */
#pragma once

#include <string>

#include "support/ChildProcess.h"
#include "support/platform/Paths.h"

/// The real program, with both of its output streams in one pipe.
class ServerProcess : public support::ChildProcess {
public:
    ServerProcess(const std::string& contentFolder, const std::string& dataFolder, const std::string& port = "0")
        : ChildProcess("sorvane-server", {"--content", contentFolder, "--data", dataFolder, "--port", port}),
          _firstLine(waitForLine()) {}

    const std::string& firstLine() const { return _firstLine; }
    // The address is the last word of the line. Without a space, `npos + 1` is 0 and the whole
    // line is returned.
    std::string address() const { return _firstLine.substr(_firstLine.rfind(' ') + 1); }

private:
    std::string _firstLine;
};

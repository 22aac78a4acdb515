#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// One of the project's programs, or a system tool by its full path, running. It is killed at the end of its scope.
class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line of its two outputs that holds this. Empty when it ends, or says nothing for the silence limit,
    /// before that.
    std::string waitForLine(std::string_view part = {},
                            std::chrono::milliseconds silenceLimit = std::chrono::minutes(1)) const;

    pid_t id() const { return _id; }

    /// Returns the exit code, or -1 when the signal killed it. Signal 0 only waits.
    int end(int signal);

private:
    pid_t _id = 0;
    int _output = -1;
};

}  // namespace support

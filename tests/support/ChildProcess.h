#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// One of the project's programs, or another one given by its absolute path, running. It is killed at the end of its
/// scope. Under ThreadSanitizer its reports go to a file of their own, even when it is killed, and each one that it
/// made fails the test as it ends.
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
    /// The same, but empty once the time is up, however much it says meanwhile. A line begun by then is kept for the
    /// next call.
    std::string waitForLineWithin(std::string_view part, std::chrono::milliseconds limit) const;

    /// Its exit code as in `end`, once its outputs have closed; nothing when they are still open after that time.
    std::optional<int> exitCodeWithin(std::chrono::milliseconds limit);

    pid_t id() const { return _id; }

    /// Returns the exit code, or -1 when the signal killed it. Signal 0 only waits.
    int end(int signal);

private:
    std::string readLine(std::string_view part, std::chrono::milliseconds silenceLimit,
                         std::chrono::steady_clock::time_point deadline) const;

    void failOnReports() const;

    std::string _program;
    /// Where ThreadSanitizer writes the child's reports, followed by "." and its id; empty without it.
    std::string _reportsPath;
    pid_t _id = 0;
    /// The id that its reports carry, kept after it has ended.
    pid_t _reportsId = 0;
    int _output = -1;
    mutable std::string _line;
};

}  // namespace support

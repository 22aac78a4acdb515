#pragma once

#include <functional>
#include <string>

namespace base {

/// Writes one line of debug output, formatted as by printf. May be called from any thread.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Receives the log's lines in place of the standard error stream, for as long as it lives.
class LogRedirect {
public:
    using Sink = std::function<void(const std::string& line)>;

    /// The sink is called on the logging thread, one line at a time, and must not log.
    explicit LogRedirect(Sink sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    Sink _previous;
};

}  // namespace base

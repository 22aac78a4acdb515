/*
 * Formats a message and passes it to the current sink, or to the standard error stream if there is
 * none. One mutex guards the sink and stays held while it runs, so a redirect cannot end in the
 * middle of a line. Redirects may nest, each keeping the sink it replaced, and must end in reverse
 * order.
 */
#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace base {
namespace {

std::mutex sinkMutex;
LogRedirect::Sink currentSink;

}  // namespace

void log(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    char* text = nullptr;
    const int length = vasprintf(&text, format, arguments);
    va_end(arguments);
    if (length < 0) {
        // vasprintf leaves `text` undefined on failure, so there is nothing to free.
        return;
    }
    const std::string line(text, length);
    std::free(text);

    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogRedirect::LogRedirect(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    _previous = std::exchange(currentSink, std::move(sink));
}

LogRedirect::~LogRedirect() {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(_previous);
}

}  // namespace base

/*
 * Timers on the game's thread measure how long it runs or waits on purpose, and add that to the
 * totals of the frame under way. endFrame empties those totals and keeps them if they beat the
 * longest frame so far, which takeLongest hands over and resets. The totals have no lock:
 * setGameThread marks the calling thread, and a timer on an unmarked thread never touches them.
 */
#include "base/Stalls.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <utility>

namespace base {
namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The thread's own account, kept open: its second field is the nanoseconds spent ready to run but not running.
class SchedulerAccount {
public:
    SchedulerAccount() : _file(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {}
    ~SchedulerAccount() {
        if (_file >= 0) {
            ::close(_file);
        }
    }
    SchedulerAccount(const SchedulerAccount&) = delete;
    SchedulerAccount& operator=(const SchedulerAccount&) = delete;

    /// None when the system keeps no account.
    std::optional<ThreadReading> read() const {
        char text[96];
        // Reading at offset 0 lets one open descriptor serve every reading, and the byte held back
        // leaves room for the terminator that strtoull needs.
        const ssize_t length = _file < 0 ? -1 : ::pread(_file, text, sizeof text - 1, 0);
        rusage usage{};
        timespec running{};
        if (length <= 0 || ::getrusage(RUSAGE_THREAD, &usage) != 0 ||
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &running) != 0) {
            return std::nullopt;
        }
        text[length] = '\0';
        // The first field, the running time, is only brought up to date at the scheduler's ticks; the thread's clock
        // is exact.
        char* end = nullptr;
        std::strtoull(text, &end, 10);
        const unsigned long long readyNanoseconds = std::strtoull(end, nullptr, 10);
        return ThreadReading{
            .steadySeconds = steadySeconds(),
            .runningSeconds = static_cast<double>(running.tv_sec) + static_cast<double>(running.tv_nsec) * 1e-9,
            .readySeconds = static_cast<double>(readyNanoseconds) * 1e-9,
            .voluntarySwitches = usage.ru_nvcsw,
        };
    }

private:
    int _file;
};

thread_local bool onGameThread = false;
thread_local int openTimers = 0;

// Touched by the game's thread alone.
double thisFrameSeconds = 0;
std::array<double, Stalls::kKindCount> thisFrameByKind{};
Stalls::Longest longest;

}  // namespace

double onPurposeSeconds() {
    // The path names the thread that opens it, so each thread needs its own account, and its own
    // clock to add up from.
    thread_local const SchedulerAccount account;
    thread_local OnPurposeClock clock;
    const std::optional<ThreadReading> reading = account.read();
    return reading ? clock.advance(*reading) : steadySeconds();
}

double OnPurposeClock::advance(const ThreadReading& reading) {
    if (_started) {
        const double running = reading.runningSeconds - _last.runningSeconds;
        const double away =
            reading.steadySeconds - _last.steadySeconds - running - (reading.readySeconds - _last.readySeconds);
        // Say 10 ms passed, 4 of them running and 1 ready, so 5 away: with a voluntary switch in
        // between 9 ms are added, without one only 4. The clocks are read one after another, so a
        // tiny negative remainder is possible and is cut to zero.
        _seconds += running + (reading.voluntarySwitches != _last.voluntarySwitches ? std::max(away, 0.0) : 0.0);
    }
    _started = true;
    _last = reading;
    return _seconds;
}

std::string_view Stalls::nameOf(Kind kind) {
    switch (kind) {
        case Kind::Picture:
            return "pictures";
        case Kind::Texture:
            return "textures";
        case Kind::File:
            return "files";
        case Kind::Lock:
            return "locks and posts";
        case Kind::Delivery:
            return "deliveries";
        case Kind::Stream:
            return "streams";
    }
    return "?";
}

// Only the outermost timer on the game's thread reads the clock; a nested one gets -1 but is still
// counted as open.
Stalls::Timer::Timer(Kind kind) : _kind(kind), _start(onGameThread && openTimers++ == 0 ? onPurposeSeconds() : -1) {}

Stalls::Timer::~Timer() {
    if (!onGameThread) {
        return;
    }
    // Comes before the return below, since a nested timer raised the count too; left raised, it
    // would make later outermost timers count nothing.
    --openTimers;
    if (_start < 0) {
        return;
    }
    const double took = std::max(0.0, onPurposeSeconds() - _start);
    thisFrameSeconds += took;
    thisFrameByKind[static_cast<std::size_t>(_kind)] += took;
}

void Stalls::setGameThread() {
    onGameThread = true;
}

bool Stalls::isGameThread() {
    return onGameThread;
}

void Stalls::endFrame(bool showsMoreThanACover) {
    // Emptied even when the frame is not kept, so that its stalls don't run into the next one.
    const double frameSeconds = std::exchange(thisFrameSeconds, 0);
    const auto frameByKind = std::exchange(thisFrameByKind, {});
    if (showsMoreThanACover && frameSeconds > longest.seconds) {
        longest = {frameSeconds, frameByKind};
    }
}

Stalls::Longest Stalls::takeLongest() {
    return std::exchange(longest, {});
}

}  // namespace base

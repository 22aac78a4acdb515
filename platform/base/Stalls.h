#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <string_view>

namespace base {

/// Seconds on the steady clock that the calling thread has spent running or waiting on purpose (asleep, blocked on a
/// lock, a file or the GPU), since an arbitrary start: the time it was ready to run while other threads had the
/// processor is left out, and so is the time that its processor was taken from it while it ran (a virtual machine's
/// host running something else on it). So the difference of two readings is what the thread itself cost, whatever else
/// the machine is doing. Where the system keeps no such account it is plain steady-clock time.
double onPurposeSeconds();

/// What the system tells of one thread at one moment.
struct ThreadReading {
    double steadySeconds = 0;
    /// On a processor.
    double runningSeconds = 0;
    /// Ready to run while other threads had the processor.
    double readySeconds = 0;
    /// The times it gave up the processor of itself, to sleep or wait.
    long voluntarySwitches = 0;
};

/// Adds up `onPurposeSeconds` from one reading of a thread to the next. The steady clock's time beyond the running
/// and the ready time is the thread's sleeping and waiting only when it gave up the processor of itself in between;
/// when it never did, that time was taken from it while it ran, and only the running counts.
class OnPurposeClock {
public:
    /// The seconds so far, the first reading's being zero.
    double advance(const ThreadReading& reading);

private:
    ThreadReading _last;
    bool _started = false;
    double _seconds = 0;
};

/// What the game's thread spends, frame by frame, on work that is not the frame's own updating and drawing: waiting
/// for or doing work that belongs elsewhere. Each place where that thread can block or work long holds a `Timer`
/// around it; the frame's total counts, and only frames that show more than a shut cover count towards the longest.
/// Timers on other threads, and timers inside another timer, count nothing.
class Stalls {
public:
    enum class Kind {
        /// Waiting for a picture's decode, or decoding or preparing one.
        Picture,
        /// A GL call on a texture's storage or pixels: making, filling, copying or deleting it.
        Texture,
        /// Reading, writing or syncing a file.
        File,
        /// Posting to another thread, or waiting for a lock that another thread shares.
        Lock,
        /// Handling a result that another thread has delivered.
        Delivery,
        /// Preparing a stream of sound.
        Stream,
    };
    static constexpr std::size_t kKindCount = 6;
    static std::string_view nameOf(Kind kind);

    class Timer {
    public:
        explicit Timer(Kind kind);
        ~Timer();
        Timer(const Timer&) = delete;
        Timer& operator=(const Timer&) = delete;

    private:
        Kind _kind;
        /// Negative when this timer counts nothing.
        double _start;
    };

    /// Makes the calling thread the one whose stalls count: the game's.
    static void setGameThread();
    static bool isGameThread();

    /// Ends the frame whose stalls were timed so far.
    static void endFrame(bool showsMoreThanACover);

    struct Longest {
        /// The most that one frame which showed more than a cover spent, in seconds.
        double seconds = 0;
        /// That frame's share of each kind.
        std::array<double, kKindCount> secondsByKind{};
    };
    /// The longest frame since the last call.
    static Longest takeLongest();
    static double takeLongestSeconds() { return takeLongest().seconds; }
};

/// Takes a lock that another thread shares. Only a lock that is held elsewhere is timed, as `Stalls::Kind::Lock`, so
/// that a free one costs no more than it did.
template <class Mutex>
std::unique_lock<Mutex> takeSharedLock(Mutex& mutex) {
    std::unique_lock lock(mutex, std::try_to_lock);
    if (!lock.owns_lock()) {
        const Stalls::Timer timer(Stalls::Kind::Lock);
        lock.lock();
    }
    return lock;
}

}  // namespace base

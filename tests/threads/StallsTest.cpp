// The game thread's account of its stalls, beside threads that hold what it waits for.
#include <gmock/gmock.h>

#include <chrono>
#include <latch>
#include <mutex>
#include <thread>

#include "base/Files.h"
#include "base/Stalls.h"
#include "support/platform/Paths.h"

namespace {

using base::Stalls;
using namespace std::chrono_literals;

double shareOf(const Stalls::Longest& longest, Stalls::Kind kind) {
    return longest.secondsByKind[static_cast<std::size_t>(kind)];
}

TEST(Stalls, CountTheGameThreadsWaitsOnceEachAndOnlyInFramesThatShowMoreThanACover) {
    Stalls::setGameThread();
    std::mutex shared;
    std::latch held(1);
    std::jthread worker([&] {
        const std::lock_guard lock(shared);
        held.count_down();
        std::this_thread::sleep_for(30ms);
    });
    held.wait();
    {
        // Timers inside another, the wait for a lock that a worker holds and a file's write and sync, count once, as
        // the outermost one's.
        const Stalls::Timer outermost(Stalls::Kind::Lock);
        const auto lock = base::takeSharedLock(shared);
        const support::TemporaryFolder folder;
        ASSERT_TRUE(base::writeFileSafely(folder.path() + "settings", std::string(1 << 16, 'x')));
    }
    Stalls::endFrame(true);
    const Stalls::Longest longest = Stalls::takeLongest();
    EXPECT_GE(longest.seconds, 0.025);
    EXPECT_DOUBLE_EQ(shareOf(longest, Stalls::Kind::Lock), longest.seconds);
    EXPECT_EQ(shareOf(longest, Stalls::Kind::File), 0);

    // Behind a shut cover, a frame may wait.
    {
        const Stalls::Timer timer(Stalls::Kind::File);
        std::this_thread::sleep_for(10ms);
    }
    Stalls::endFrame(false);
    EXPECT_EQ(Stalls::takeLongestSeconds(), 0);

    // Another thread's waits are its own.
    std::jthread([] {
        const Stalls::Timer timer(Stalls::Kind::File);
        std::this_thread::sleep_for(200ms);
    }).join();
    {
        const support::TemporaryFolder folder;
        ASSERT_TRUE(base::writeFileSafely(folder.path() + "token", "kept"));
    }
    Stalls::endFrame(true);
    const Stalls::Longest fileOnly = Stalls::takeLongest();
    EXPECT_LT(fileOnly.seconds, 0.2);
    EXPECT_GT(shareOf(fileOnly, Stalls::Kind::File), 0) << "the write on the game's thread was not counted";
}

TEST(Stalls, TheThreadsOwnTimeLeavesOutWhatItWasKeptFromAndCountsWhatItSleptOrWaited) {
    // Each step: seconds on the steady clock, running and ready since the step before, whether the thread gave up the
    // processor of itself, and what the step adds to the thread's own time.
    struct Step {
        double steady, running, ready;
        bool gaveUp;
        double adds;
    };
    const Step steps[] = {
        {0.030, 0.030, 0.000, false, 0.030},  // it ran the whole time
        {0.050, 0.020, 0.030, false, 0.020},  // others had its processor for 30 ms
        {0.137, 0.037, 0.000, false, 0.037},  // its processor was taken from it for 100 ms while it ran
        {0.045, 0.005, 0.010, true, 0.035},   // it slept for 30 ms
        {0.120, 0.020, 0.000, true, 0.120},   // it slept, and what was taken in the same step is not told apart
        {0.010, 0.012, 0.000, false, 0.012},  // the clocks are read a moment apart
    };
    base::OnPurposeClock clock;
    base::ThreadReading reading{.steadySeconds = 100, .runningSeconds = 5, .readySeconds = 2, .voluntarySwitches = 7};
    EXPECT_EQ(clock.advance(reading), 0);
    double expected = 0;
    for (const Step& step : steps) {
        reading.steadySeconds += step.steady;
        reading.runningSeconds += step.running;
        reading.readySeconds += step.ready;
        reading.voluntarySwitches += step.gaveUp ? 1 : 0;
        expected += step.adds;
        EXPECT_NEAR(clock.advance(reading), expected, 1e-9) << "after " << step.steady << " s";
    }
}

TEST(Stalls, TheThreadsOwnTimeCountsItsSleepAndItsWork) {
    const double sleepStart = base::onPurposeSeconds();
    std::this_thread::sleep_for(20ms);
    EXPECT_GE(base::onPurposeSeconds() - sleepStart, 0.019);
    const double workStart = base::onPurposeSeconds();
    const auto until = std::chrono::steady_clock::now() + 20ms;
    while (std::chrono::steady_clock::now() < until) {
    }
    // Beside busy neighbours the spin may have had the processor for less of its 20 ms.
    EXPECT_GT(base::onPurposeSeconds() - workStart, 0.001);
}

}  // namespace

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

}  // namespace

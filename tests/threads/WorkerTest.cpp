// What runs on the shared workers, in a program of its own that ThreadSanitizer watches.
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <numeric>
#include <thread>

#include "base/Files.h"
#include "base/Log.h"
#include "base/WorkerPool.h"
#include "engine/render/PreparedPicture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::PendingPicture;
using engine::Size;

constexpr int kSide = 64;

/// A PNG whose left half is transparent and right half opaque red.
std::string halfRedPng() {
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = kSide / 2; x < kSide; ++x) {
            image.at(x, y) = {255, 0, 0, 255};
        }
    }
    // Each test runs in a process of its own, and several at once.
    const std::string path =
        testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    EXPECT_TRUE(image.savePng(path));
    return base::readFile(path).value_or("");
}

/// Keeps a pool's only thread busy until it is let go, or for a few seconds at most.
class Hold {
public:
    void occupy(base::WorkerPool& pool) {
        pool.post([this] {
            std::unique_lock lock(_mutex);
            _ranOut = !_letGo.wait_for(lock, std::chrono::seconds(3), [this] { return _isLetGo; });
        });
    }

    void letGo() {
        {
            const std::lock_guard lock(_mutex);
            _isLetGo = true;
        }
        _letGo.notify_all();
    }

    bool ranOut() {
        const std::lock_guard lock(_mutex);
        return _ranOut;
    }

private:
    std::mutex _mutex;
    std::condition_variable _letGo;
    bool _isLetGo = false;
    bool _ranOut = false;
};

/// The lines that the log gets from any thread.
class LogLines {
public:
    std::vector<std::string> lines() {
        const std::lock_guard lock(_mutex);
        return _lines;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
    base::LogRedirect _redirect{[this](const std::string& line) {
        const std::lock_guard lock(_mutex);
        _lines.push_back(line);
    }};
};

std::string damagedPng() {
    std::string damaged = halfRedPng();
    damaged.resize(damaged.size() / 2);
    return damaged;
}

TEST(WorkerPool, RunsEveryJobOnceFromManyPostersAtOnce) {
    constexpr int kPosters = 4;
    constexpr int kJobsEach = 500;
    std::vector<int> byJob(kPosters * kJobsEach);
    std::atomic<int> ran = 0;
    base::WorkerPool pool(3);
    {
        std::vector<std::jthread> posters;
        for (int poster = 0; poster < kPosters; ++poster) {
            posters.emplace_back([&, poster] {
                for (int job = poster * kJobsEach; job < (poster + 1) * kJobsEach; ++job) {
                    pool.post([&, job] {
                        ++byJob[job];
                        ++ran;
                    });
                }
            });
        }
    }
    // A job lost between posters would leave this waiting.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ran < std::ssize(byJob) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(ran, std::ssize(byJob));
    EXPECT_THAT(byJob, testing::Each(1));
}

TEST(WorkerPool, OneThreadRunsTheJobsInTheOrderPosted) {
    constexpr int kJobs = 300;
    std::vector<int> order;
    std::latch ran(kJobs);
    base::WorkerPool pool(1);
    for (int job = 0; job < kJobs; ++job) {
        pool.post([&, job] {
            order.push_back(job);
            ran.count_down();
        });
    }
    ran.wait();
    std::vector<int> posted(kJobs);
    std::iota(posted.begin(), posted.end(), 0);
    EXPECT_EQ(order, posted);
}

TEST(WorkerPool, AResultOrItsErrorComesBackToTheAskingThread) {
    base::WorkerPool pool(2);
    std::vector<std::future<int>> squares;
    for (int number = 0; number < 50; ++number) {
        squares.push_back(pool.run([number] { return number * number; }));
    }
    auto failing = pool.run([]() -> int { throw std::runtime_error("no"); });
    for (int number = 0; number < 50; ++number) {
        EXPECT_EQ(squares[number].get(), number * number);
    }
    EXPECT_THROW(failing.get(), std::runtime_error);
}

TEST(WorkerPool, AJobPostedWhileThePoolIsStoppingIsDroppedAndStartsNoThread) {
    std::atomic<bool> lateJobRan = false;
    std::latch started(1);
    {
        // One thread of two has started, so the late post would start the other.
        base::WorkerPool pool(2);
        pool.post([&] {
            started.count_down();
            // By then the pool is being destroyed, and waits for this job to end.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            pool.post([&] { lateJobRan = true; });
        });
        started.wait();
    }
    EXPECT_FALSE(lateJobRan);
}

TEST(PendingPicture, ManyDecodeAtOnceWhileOthersAreDroppedUnread) {
    const std::string png = halfRedPng();
    base::WorkerPool pool(3);
    std::vector<std::unique_ptr<PendingPicture>> pictures;
    for (int picture = 0; picture < 40; ++picture) {
        pictures.push_back(std::make_unique<PendingPicture>(pool, png, Size(kSide, kSide)));
        if (picture % 3 == 0) {
            pictures.back() = nullptr;
        }
    }
    for (const auto& picture : pictures) {
        if (picture) {
            const engine::PreparedPicture prepared = picture->take();
            ASSERT_EQ(prepared.image.getWidth(), kSide);
            EXPECT_FALSE(prepared.opaque);
            // The transparent pixel beside the red half takes its colour, so filtering leaves no dark fringe.
            EXPECT_EQ(prepared.image.at(kSide / 2 - 1, 0), Color(255, 0, 0, 0));
            EXPECT_EQ(prepared.image.at(kSide / 2, 0), Color(255, 0, 0, 255));
        }
    }
}

TEST(PendingPicture, ADamagedFileIsLoggedFromItsWorkerAndGivesATransparentPicture) {
    LogLines log;
    base::WorkerPool pool(2);
    PendingPicture picture(pool, damagedPng(), Size(8, 4));
    while (!picture.isReady()) {
        std::this_thread::yield();
    }
    const engine::PreparedPicture prepared = picture.take();
    EXPECT_EQ(prepared.image.getWidth(), 8);
    EXPECT_EQ(prepared.image.at(0, 0).a, 0);
    EXPECT_THAT(log.lines(), testing::ElementsAre("a picture of 8 x 4 pixels is damaged"));
}

TEST(PendingPicture, TakeDecodesHereAPictureThatNoWorkerHasStarted) {
    Hold hold;
    base::WorkerPool pool(1);
    hold.occupy(pool);
    PendingPicture picture(pool, halfRedPng(), Size(kSide, kSide));
    const engine::PreparedPicture prepared = picture.take();
    hold.letGo();
    EXPECT_FALSE(hold.ranOut()) << "it waited behind the job before it";
    EXPECT_EQ(prepared.image.at(kSide / 2, 0), Color(255, 0, 0, 255));
}

TEST(PendingPicture, QuittingDropsTheQueuedDecodesUnrun) {
    LogLines log;
    Hold hold;
    std::vector<std::unique_ptr<PendingPicture>> pictures;
    {
        base::WorkerPool pool(1);
        hold.occupy(pool);
        for (int picture = 0; picture < 5; ++picture) {
            pictures.push_back(std::make_unique<PendingPicture>(pool, damagedPng(), Size(8, 4)));
        }
        // Dropped with the decodes, this lets the held thread go at once.
        const std::shared_ptr<void> letsGo(nullptr, [&](void*) { hold.letGo(); });
        pool.post([letsGo] {});
    }
    EXPECT_FALSE(hold.ranOut());
    EXPECT_THAT(log.lines(), testing::IsEmpty());
    // Each can still be had, decoded by the thread that asks.
    EXPECT_EQ(pictures.front()->take().image.getWidth(), 8);
    EXPECT_THAT(log.lines(), testing::ElementsAre("a picture of 8 x 4 pixels is damaged"));
}

}  // namespace

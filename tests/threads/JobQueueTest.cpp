// The queues of work that is too long for a frame, whose jobs run on a thread of their own and whose results come back
// to the thread that owns the queue.
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "base/JobQueue.h"
#include "base/WorkerPool.h"

namespace {

using base::JobQueue;
using namespace std::chrono_literals;

// A limit, not a delay: the waits end as soon as the work is done, and a lost job fails the test
// instead of hanging it.
constexpr auto kLongestWait = 20s;

TEST(JobQueue, JobsRunElsewhereOneAtATimeAndTheirResultsComeBackInOrderOnlyAtDeliver) {
    constexpr int kJobs = 20;
    JobQueue queue;
    const std::thread::id owner = std::this_thread::get_id();
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false;
    std::atomic<bool> ranOnTheOwner = false;
    std::vector<int> delivered;
    const auto deliverOnTheOwner = [&](int job) {
        EXPECT_EQ(std::this_thread::get_id(), owner);
        delivered.push_back(job);
    };
    for (int job = 0; job < kJobs; ++job) {
        const auto work = [&, job](const JobQueue::Abandoned&) {
            // The increment gives the count from before it, so anything above 0 means that another
            // job was still inside its own body.
            overlapped = overlapped || running++ > 0;
            ranOnTheOwner = ranOnTheOwner || std::this_thread::get_id() == owner;
            // Keeps each job inside its body for a while, so that two running at once would be
            // noticed.
            std::this_thread::sleep_for(1ms);
            --running;
            return job;
        };
        // The first result brings one more job, which comes last.
        queue.run(work, [&, job, work](int result) {
            deliverOnTheOwner(result);
            if (job == 0) {
                // Work can be queued from inside a delivery. The plain callback is given here, so
                // the added job, which returns 0 again, does not add another in turn.
                queue.run(work, deliverOnTheOwner);
            }
        });
    }
    // Waits for the jobs to have run, not for their results to be handed over. The queue therefore
    // still counts as busy, and nothing has been delivered.
    ASSERT_TRUE(JobQueue::waitForAll(kLongestWait));
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(queue.isBusy() && JobQueue::isAnyBusy());

    queue.deliver();
    // The first delivery queued one more job, which needs a wait and a delivery of its own.
    ASSERT_TRUE(JobQueue::waitForAll(kLongestWait));
    queue.deliver();
    std::vector<int> inOrder;
    for (int job = 0; job < kJobs; ++job) {
        inOrder.push_back(job);
    }
    // The added job is a copy of job 0, so the whole list reads 0, 1, ... 19, 0.
    inOrder.push_back(0);
    EXPECT_EQ(delivered, inOrder);
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(ranOnTheOwner);
    EXPECT_FALSE(queue.isBusy() || JobQueue::isAnyBusy());
}

TEST(JobQueue, AJobsExceptionComesOutOfDeliverInPlaceOfItsResult) {
    JobQueue queue;
    bool delivered = false;
    queue.run([](const JobQueue::Abandoned&) -> int { throw std::runtime_error("damaged"); },
              [](int) { ADD_FAILURE() << "a result for a job that failed"; });
    queue.run([](const JobQueue::Abandoned&) { return 1; }, [&](int) { delivered = true; });
    ASSERT_TRUE(JobQueue::waitForAll(kLongestWait));
    // The exception ends this call of deliver. The result of the job behind it must not be lost
    // with it, and the next call has to bring it.
    EXPECT_THROW(queue.deliver(), std::runtime_error);
    queue.deliver();
    EXPECT_TRUE(delivered);
}

// A job may hold megabytes, such as a download to unpack, whose freeing would cost the owner's frame.
TEST(JobQueue, WhatAJobHoldsIsFreedOnTheJobsThread) {
    /// Tells on which thread the last of its moves goes.
    class Held {
    public:
        explicit Held(std::atomic<std::thread::id>& freedOn) : _freedOn(&freedOn) {}
        // Empties the source, so that of all the objects a job is moved through only the last one
        // notes its thread. Declaring the move also rules out copies, so the queue has to accept a
        // job that can only be moved.
        Held(Held&& other) noexcept : _freedOn(std::exchange(other._freedOn, nullptr)) {}
        Held& operator=(Held&&) = delete;
        ~Held() {
            if (_freedOn != nullptr) {
                *_freedOn = std::this_thread::get_id();
            }
        }

    private:
        std::atomic<std::thread::id>* _freedOn;
    };
    std::atomic<std::thread::id> freedOn;
    JobQueue queue;
    queue.run([held = Held(freedOn)](const JobQueue::Abandoned&) { return 1; }, [](int) {});
    ASSERT_TRUE(JobQueue::waitForAll(kLongestWait));
    queue.deliver();
    EXPECT_FALSE(queue.isBusy());
    // A default id belongs to no thread, so this shows that the held object has been freed at all,
    // and the next line that it was not freed here.
    EXPECT_NE(freedOn.load(), std::thread::id());
    EXPECT_NE(freedOn.load(), std::this_thread::get_id());
}

// Were the running job waited for, it would never learn that it has been abandoned.
TEST(JobQueue, AQueueThatGoesAbandonsItsJobsAndWaitsForNone) {
    // With a single thread, the second job cannot start while the first one runs. The pool is
    // declared outside the block, so it outlives the queue.
    base::WorkerPool thread(1);
    std::latch started(1);
    std::atomic<bool> learnt = false;
    std::atomic<bool> nextRan = false;
    {
        JobQueue queue(thread);
        queue.run(
            [&](const JobQueue::Abandoned& abandoned) {
                started.count_down();
                // Runs until it is told that it is abandoned. The deadline only keeps a failure
                // from blocking the pool's thread forever.
                for (const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
                     !abandoned && std::chrono::steady_clock::now() < deadline;) {
                    std::this_thread::sleep_for(1ms);
                }
                learnt = abandoned.load();
                return 0;
            },
            [](int) { ADD_FAILURE() << "delivered after its queue had gone"; });
        queue.run(
            [&](const JobQueue::Abandoned&) {
                nextRan = true;
                return 0;
            },
            [](int) { ADD_FAILURE() << "delivered after its queue had gone"; });
        // Without this the queue could go before its first job had begun, and that job would then
        // have no chance to see the flag.
        started.wait();
    }
    // An abandoned job no longer counts as busy, even if it is still on its way out.
    EXPECT_FALSE(JobQueue::isAnyBusy());
    // The jobs write to locals of this test, so the running one must have ended before these are
    // read or destroyed.
    ASSERT_TRUE(JobQueue::waitForAll(kLongestWait));
    EXPECT_TRUE(learnt);
    EXPECT_FALSE(nextRan);
}

}  // namespace

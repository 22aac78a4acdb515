#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace base {

class WorkerPool;

/// Work that is too long for a frame, such as hashing or unpacking files, for a thread of its own. The jobs run one
/// after the other in the order given, and each result comes back to the thread that owns the queue, in the same
/// order, at a later `deliver`. That thread never waits for a job, nor for a lock that one holds.
///
/// Nothing waits for a job once its queue has gone, so a job holds copies of what it uses: never the owner, nor
/// anything of the owner's thread. Its result, too, may be destroyed on either thread.
class JobQueue {
public:
    /// Raised once nobody waits for the job's result, so that a long job can stop early.
    using Abandoned = std::atomic<bool>;

    /// The jobs run on the one thread that the queues of the process share.
    JobQueue();
    /// The jobs run on `pool`, which should have one thread, as they would otherwise overlap.
    explicit JobQueue(WorkerPool& pool);
    /// A second thread that queues may share, made with the first that asks and ended with the process: for short
    /// jobs that must not wait behind the long ones of the first, such as saves behind the hashing of many files.
    static WorkerPool& secondThread();
    /// The jobs that have not started are never run, and the running one is abandoned: it ends on its own.
    ~JobQueue();
    JobQueue(const JobQueue&) = delete;
    JobQueue& operator=(const JobQueue&) = delete;

    /// Runs `work(abandoned)` on the thread, and later calls `done` with what it returns on the owner's thread.
    template <class Work, class Done>
    void run(Work work, Done done) {
        using Result = std::invoke_result_t<Work&, const Abandoned&>;
        auto abandoned = std::make_shared<Abandoned>(false);
        auto result = std::make_shared<std::optional<Result>>();
        // The task's state, which the owner's thread may release last, would keep the work and what it holds: the
        // work goes on its own thread once it has run, as what it holds can be large.
        auto task = std::make_shared<std::packaged_task<void()>>(
            [work = std::optional<Work>(std::move(work)), abandoned, result]() mutable {
                result->emplace((*work)(*abandoned));
                work.reset();
            });
        _jobs.push_back(
            {task->get_future(), abandoned, [result, done = std::move(done)]() mutable { done(std::move(**result)); }});
        ++undeliveredCount();
        post([task = std::move(task), abandoned = std::move(abandoned)] {
            if (!*abandoned) {
                (*task)();
            }
        });
    }

    // For hosts that step their own time, such as a test driver.

    /// Blocks until every job of every queue has finished or been dropped, so that the next frame delivers them.
    /// False when the time ran out.
    static bool waitForAll(std::chrono::milliseconds limit);
    /// Whether any queue holds a job whose result has not been delivered.
    static bool isAnyBusy() { return undeliveredCount() > 0; }

    /// For the owner's thread: calls back the jobs that have finished, oldest first. A callback may run new jobs, but
    /// must not destroy the queue. An exception that a job threw comes out here, in its place.
    void deliver();

    /// Whether a job has been given whose result has not been delivered.
    bool isBusy() const { return !_jobs.empty(); }

private:
    struct Job {
        std::future<void> finished;
        std::shared_ptr<Abandoned> abandoned;
        std::function<void()> deliver;
    };

    void post(std::function<void()> job);
    static std::atomic<int>& undeliveredCount();

    WorkerPool& _pool;
    std::deque<Job> _jobs;
};

}  // namespace base

#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <semaphore>
#include <thread>
#include <type_traits>
#include <vector>

namespace base {

/// A few threads that run short jobs, oldest first, so that the game's thread does not spend its frame on them. The
/// threads start with the first job. Destroying the pool drops the jobs still queued unrun, lets the running ones
/// finish, and ends the threads.
///
/// Posting takes no lock that a worker holds: a worker that the system stops in the middle of taking a job would
/// otherwise hold up the poster, often the game's thread, for as long as the worker waits for a processor.
class WorkerPool {
public:
    explicit WorkerPool(int threadCount);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    /// One thread fewer than the processor has cores, and at most two: enough to keep up with a scene's pictures.
    static WorkerPool& shared();

    /// A job posted while the pool is being destroyed is dropped unrun.
    void post(std::function<void()> job);

    /// The value that `work` will make on one of the threads. An exception that it throws comes out of `get`, and so
    /// does a broken promise when the pool is destroyed before the job has started.
    template <class Work>
    std::future<std::invoke_result_t<Work>> run(Work work) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
        auto result = task->get_future();
        post([task = std::move(task)] { (*task)(); });
        return result;
    }

private:
    struct Posted {
        std::function<void()> job;
        Posted* next = nullptr;
    };

    void startThread();
    void work(const std::stop_token& stop);
    /// The oldest job not yet taken, or none once the pool's end has dropped them. Called by the workers alone, once
    /// for each count that they take from `_untaken`.
    std::function<void()> takeOldest();

    const int _threadCount;
    /// Jobs posted since a worker last looked, newest first, linked without a lock.
    std::atomic<Posted*> _posted = nullptr;
    /// One count for each job posted and not yet taken; the workers sleep on it.
    std::counting_semaphore<> _untaken{0};
    /// The jobs that the workers have moved out of `_posted`, oldest first, under `_jobsMutex`, which no poster takes.
    std::mutex _jobsMutex;
    std::deque<std::function<void()>> _jobs;
    /// Threads started or about to be.
    std::atomic<int> _startedThreads = 0;
    /// Posts under way: the pool ends once none is, so that none leaves a job behind it.
    std::atomic<int> _posting = 0;
    /// Set once the pool is being destroyed: nothing is queued and no thread starts after that.
    std::atomic<bool> _stopping = false;
    /// A thread starts under this lock, and stopping is set under it.
    std::mutex _threadsMutex;
    /// Last, so that the threads end before what they use.
    std::vector<std::jthread> _threads;
};

}  // namespace base

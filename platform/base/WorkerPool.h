#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace base {

/// A few threads that run short jobs, oldest first, so that the game's thread does not spend its frame on them. The
/// threads start with the first job. Destroying the pool drops the jobs still queued unrun, lets the running ones
/// finish, and ends the threads.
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
    void work(const std::stop_token& stop);

    const int _threadCount;
    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::deque<std::function<void()>> _jobs;
    /// Threads started or about to be, counted under `_mutex`.
    int _startedThreads = 0;
    /// Set under both locks once the pool is being destroyed: nothing is queued and no thread starts after that.
    bool _stopping = false;
    /// A thread starts under this lock alone, so that the jobs' lock is not held while the system makes it.
    std::mutex _threadsMutex;
    /// Last, so that the threads end before what they use.
    std::vector<std::jthread> _threads;
};

}  // namespace base

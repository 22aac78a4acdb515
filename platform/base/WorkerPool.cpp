#include "base/WorkerPool.h"

#include <algorithm>

#include "base/Stalls.h"

namespace base {

WorkerPool::WorkerPool(int threadCount) : _threadCount(std::max(threadCount, 1)) {}

WorkerPool::~WorkerPool() {
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard threadsLock(_threadsMutex);
        const std::lock_guard lock(_mutex);
        _stopping = true;
        dropped.swap(_jobs);
        for (std::jthread& thread : _threads) {
            thread.request_stop();
        }
    }
    _posted.notify_all();
    // What the dropped jobs hold goes outside the lock, while the running ones end. No thread starts any more.
    dropped.clear();
    _threads.clear();
}

WorkerPool& WorkerPool::shared() {
    constexpr int kMostThreads = 2;
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostThreads));
    return pool;
}

void WorkerPool::post(std::function<void()> job) {
    const Stalls::Timer timer(Stalls::Kind::Lock);
    bool starts = false;
    {
        const std::lock_guard lock(_mutex);
        if (_stopping) {
            // Dropped, as the queued ones were.
            return;
        }
        _jobs.push_back(std::move(job));
        starts = _startedThreads < _threadCount;
        _startedThreads += starts ? 1 : 0;
    }
    _posted.notify_one();
    if (starts) {
        // A new thread finds the job queued, since it looks before it waits. Stopping is set under this lock as well,
        // so a thread starts either before the pool asks its threads to stop, and is asked with them, or never.
        const std::lock_guard lock(_threadsMutex);
        if (!_stopping) {
            _threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
    }
}

void WorkerPool::work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (true) {
        // Stopping is only asked for while the lock is held, so no wake-up is missed.
        _posted.wait(lock, [&] { return !_jobs.empty() || stop.stop_requested(); });
        if (stop.stop_requested()) {
            return;
        }
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
        // What the job holds goes before the lock is taken again.
        job = nullptr;
        lock.lock();
    }
}

}  // namespace base

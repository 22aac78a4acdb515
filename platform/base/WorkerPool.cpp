#include "base/WorkerPool.h"

#include <algorithm>

namespace base {

WorkerPool::WorkerPool(int threadCount) : _threadCount(std::max(threadCount, 1)) {}

WorkerPool::~WorkerPool() {
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(_mutex);
        dropped.swap(_jobs);
        for (std::jthread& thread : _threads) {
            thread.request_stop();
        }
    }
    _posted.notify_all();
    // What the dropped jobs hold goes outside the lock, while the running ones end.
    dropped.clear();
    _threads.clear();
}

WorkerPool& WorkerPool::shared() {
    constexpr int kMostThreads = 2;
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostThreads));
    return pool;
}

void WorkerPool::post(std::function<void()> job) {
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (std::ssize(_threads) < _threadCount) {
            _threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
        }
    }
    _posted.notify_one();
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

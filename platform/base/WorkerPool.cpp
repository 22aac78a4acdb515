#include "base/WorkerPool.h"

#include <algorithm>

#include "base/Heap.h"

namespace base {

WorkerPool::WorkerPool(int threadCount) : _threadCount(std::max(threadCount, 1)) {}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(_mutex);
        for (std::jthread& thread : _threads) {
            thread.request_stop();
        }
    }
    _posted.notify_all();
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
        // Stopping is only asked for while the lock is held, so no wake-up is missed; queued jobs still run.
        _posted.wait(lock, [&] { return !_jobs.empty() || stop.stop_requested(); });
        if (_jobs.empty()) {
            return;
        }
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
        // What the job holds goes before the lock is taken again.
        job = nullptr;
        lock.lock();
        if (_jobs.empty()) {
            // Each thread allocates from a share of the heap of its own, which keeps what its jobs freed until told.
            lock.unlock();
            returnFreedMemory();
            lock.lock();
        }
    }
}

}  // namespace base

#include "base/WorkerPool.h"

#include <algorithm>
#include <utility>

#include "base/Stalls.h"

namespace base {

WorkerPool::WorkerPool(int threadCount) : _threadCount(std::max(threadCount, 1)) {}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard threadsLock(_threadsMutex);
        _stopping = true;
        for (std::jthread& thread : _threads) {
            thread.request_stop();
        }
    }
    // A post that saw the pool running has its job linked by the time it ends; later ones see it stopping.
    for (int posting = _posting.load(); posting != 0; posting = _posting.load()) {
        _posting.wait(posting);
    }
    // The queued jobs are dropped first, while the running ones end: what they hold may be what a running one waits
    // for.
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard lock(_jobsMutex);
        dropped.swap(_jobs);
    }
    for (Posted* posted = _posted.exchange(nullptr, std::memory_order_acquire); posted != nullptr;) {
        dropped.push_back(std::move(posted->job));
        delete std::exchange(posted, posted->next);
    }
    dropped.clear();
    // Each thread wakes once more, finds that it is asked to stop, and ends.
    _untaken.release(static_cast<std::ptrdiff_t>(_threads.size()));
    _threads.clear();
}

WorkerPool& WorkerPool::shared() {
    constexpr int kMostThreads = 2;
    static WorkerPool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostThreads));
    return pool;
}

void WorkerPool::post(std::function<void()> job) {
    const Stalls::Timer timer(Stalls::Kind::Lock);
    ++_posting;
    if (!_stopping) {
        auto* posted = new Posted{std::move(job), _posted.load(std::memory_order_relaxed)};
        while (!_posted.compare_exchange_weak(posted->next, posted, std::memory_order_release,
                                              std::memory_order_relaxed)) {
        }
        _untaken.release();
        startThread();
    }
    // The destructor waits for the last post under way, and only while it does is there anyone to wake.
    if (--_posting == 0 && _stopping) {
        _posting.notify_all();
    }
}

void WorkerPool::startThread() {
    int started = _startedThreads.load();
    while (started < _threadCount && !_startedThreads.compare_exchange_weak(started, started + 1)) {
    }
    if (started >= _threadCount) {
        return;
    }
    // A new thread finds the job counted, since it looks before it waits. Stopping is set under this lock as well, so
    // a thread starts either before the pool asks its threads to stop, and is asked with them, or never.
    const std::lock_guard lock(_threadsMutex);
    if (!_stopping) {
        _threads.emplace_back([this](const std::stop_token& stop) { work(stop); });
    }
}

void WorkerPool::work(const std::stop_token& stop) {
    while (true) {
        _untaken.acquire();
        if (stop.stop_requested()) {
            return;
        }
        std::function<void()> job = takeOldest();
        if (!job) {
            // Dropped by the pool's end.
            return;
        }
        job();
        // What the job holds goes before the next wait.
        job = nullptr;
    }
}

std::function<void()> WorkerPool::takeOldest() {
    const std::lock_guard lock(_jobsMutex);
    if (_jobs.empty()) {
        // Newest first there: the oldest of them goes to the front.
        for (Posted* posted = _posted.exchange(nullptr, std::memory_order_acquire); posted != nullptr;) {
            _jobs.push_front(std::move(posted->job));
            delete std::exchange(posted, posted->next);
        }
    }
    // Each count taken from `_untaken` follows a job's link and each job is taken once, so one is there, unless the
    // pool's end has dropped it.
    if (_jobs.empty()) {
        return nullptr;
    }
    std::function<void()> job = std::move(_jobs.front());
    _jobs.pop_front();
    return job;
}

}  // namespace base

#include "base/JobQueue.h"

#include <condition_variable>
#include <mutex>

#include "base/Stalls.h"
#include "base/WorkerPool.h"

namespace base {
namespace {

/// Jobs given to a pool and not yet finished or dropped. Only `waitForAll` takes the lock, and a job that ends the
/// count takes it as long as it takes to wake it.
struct Unfinished {
    std::atomic<int> count = 0;
    std::mutex mutex;
    std::condition_variable ended;
};

Unfinished& unfinished() {
    static Unfinished jobs;
    return jobs;
}

/// Counts a job until it has run or been dropped, whoever holds it last.
class CountedJob {
public:
    explicit CountedJob(std::function<void()> job) : _job(std::move(job)) { ++unfinished().count; }
    ~CountedJob() {
        _job = nullptr;
        Unfinished& jobs = unfinished();
        if (--jobs.count == 0) {
            const std::lock_guard lock(jobs.mutex);
        }
        jobs.ended.notify_all();
    }
    CountedJob(const CountedJob&) = delete;
    CountedJob& operator=(const CountedJob&) = delete;

    void operator()() const { _job(); }

private:
    std::function<void()> _job;
};

/// Made with the first queue and ended with the process, so that no queue's end waits for its thread.
WorkerPool& sharedThread() {
    // Made first, so that it outlives the thread, whose dropped jobs count themselves out.
    unfinished();
    static WorkerPool thread(1);
    return thread;
}

}  // namespace

JobQueue::JobQueue() : JobQueue(sharedThread()) {}

WorkerPool& JobQueue::secondThread() {
    unfinished();
    static WorkerPool thread(1);
    return thread;
}

JobQueue::JobQueue(WorkerPool& pool) : _pool(pool) {}

JobQueue::~JobQueue() {
    for (const Job& job : _jobs) {
        *job.abandoned = true;
    }
    undeliveredCount() -= static_cast<int>(_jobs.size());
}

void JobQueue::deliver() {
    using namespace std::chrono_literals;
    if (_jobs.empty()) {
        return;
    }
    // Looking at a job's state takes a lock that its thread shares.
    const Stalls::Timer timer(Stalls::Kind::Delivery);
    while (!_jobs.empty() && _jobs.front().finished.wait_for(0s) == std::future_status::ready) {
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        --undeliveredCount();
        job.finished.get();
        job.deliver();
    }
}

bool JobQueue::waitForAll(std::chrono::milliseconds limit) {
    Unfinished& jobs = unfinished();
    std::unique_lock lock(jobs.mutex);
    return jobs.ended.wait_for(lock, limit, [&] { return jobs.count == 0; });
}

std::atomic<int>& JobQueue::undeliveredCount() {
    static std::atomic<int> count = 0;
    return count;
}

void JobQueue::post(std::function<void()> job) {
    _pool.post([counted = std::make_shared<CountedJob>(std::move(job))] { (*counted)(); });
}

}  // namespace base

#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// Runs each connection on a thread of its own, so that a client who is slow to send holds up no other. Threads start
/// as connections come, up to a number that bounds what a flood can take, and end after a while without work.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(std::size_t mostThreads);
    ~ConnectionThreads() override;
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;

    void enqueue(std::function<void()> task) override;
    /// Returns once every task given so far has run.
    void shutdown() override;

private:
    /// Under the lock.
    void startThread();
    void work();
    void joinEnded();

    std::size_t _mostThreads;
    std::mutex _mutex;
    std::condition_variable _hasWork;
    std::deque<std::function<void()>> _tasks;
    std::map<std::thread::id, std::thread> _threads;
    /// Threads that stopped waiting for work, to be joined outside the lock.
    std::vector<std::thread> _ended;
    std::size_t _idleCount = 0;
    bool _isStopping = false;
};

}  // namespace server

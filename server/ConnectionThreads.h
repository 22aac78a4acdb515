#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server {

struct ThreadLimits {
    /// Bounds what a flood of connections can take.
    std::size_t mostThreads = 0;
    /// Connections from one address that run at once, so that many from one client leave threads for the others.
    std::size_t mostRunningPerAddress = 0;
    /// Connections from one address that wait for one of its running ones to end.
    std::size_t mostWaitingPerAddress = 0;
    /// Connections of all addresses that wait for a thread, or for their address's turn.
    std::size_t mostWaiting = 0;
};

/// Runs each connection on a thread of its own, so that a client who is slow to send holds up no other. Threads start
/// as connections come, up to a number, and end after a while without work. Addresses with waiting connections take
/// turns at the threads.
class ConnectionThreads final {
public:
    explicit ConnectionThreads(ThreadLimits limits);
    ~ConnectionThreads();
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;

    /// False, and the task is dropped, when as many connections wait as the limits allow.
    bool tryEnqueue(const std::string& address, std::function<void()> task);
    /// Returns once every task given so far has run.
    void shutdown();

private:
    struct Address {
        std::size_t running = 0;
        std::deque<std::function<void()>> waiting;
    };
    using Addresses = std::map<std::string, Address>;

    /// These run under the lock.
    std::size_t runnable(const Address& address) const;
    bool canRunMore(const Address& address) const;
    void startThread();
    void runNext(std::unique_lock<std::mutex>& lock);

    void work();
    void joinEnded();

    ThreadLimits _limits;
    std::mutex _mutex;
    std::condition_variable _hasWork;
    Addresses _addresses;
    /// Each address that has a connection waiting and room to run it, once, in the order of their turns.
    std::deque<Addresses::iterator> _ready;
    std::size_t _waitingCount = 0;
    /// Waiting connections that could run now.
    std::size_t _runnableCount = 0;
    std::map<std::thread::id, std::thread> _threads;
    /// Threads that stopped waiting for work, to be joined outside the lock.
    std::vector<std::thread> _ended;
    std::size_t _idleCount = 0;
    bool _isStopping = false;
};

}  // namespace server

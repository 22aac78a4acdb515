#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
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

/// A connection to be served: `run` serves it, and `drop` closes it unserved. One of them is called, once. Once
/// `yield` turns true, the connection is asked to give up its thread soon.
struct Connection {
    std::function<void(const std::atomic<bool>& yield)> run;
    std::function<void()> drop;
    /// One that still waits then is dropped.
    std::chrono::steady_clock::time_point mostWaitingUntil;
};

/// Runs each connection on a thread of its own, so that a client who is slow to send holds up no other. Threads start
/// as connections come, up to a number, and end after a while without work. Addresses with waiting connections take
/// turns at the threads.
///
/// An address runs at most its share of the threads: the threads divided by the addresses that have connections, plus
/// one for an address yet to come, so that a new address finds a thread however many others keep theirs busy.
///
/// When every place for waiting connections is taken, an address that holds fewer than its share of them, the places
/// divided by the addresses that wait (itself included), takes the place of the oldest waiting connection of the
/// address that holds the most. So one address can keep more than its share only while nobody else needs the room,
/// and a new address always finds a place, however many others fill theirs.
///
/// The share counts the addresses of now, not those of when a connection began: while an address under its share has
/// a connection waiting and no thread is free for it, the address that runs the most above its share is asked to give
/// up the thread of its longest-running connection, one for each such address, until every address runs no more than
/// its share or nobody waits. So the addresses that came first cannot keep every thread from those that came after.
class ConnectionThreads final {
public:
    explicit ConnectionThreads(ThreadLimits limits);
    ~ConnectionThreads();
    ConnectionThreads(const ConnectionThreads&) = delete;
    ConnectionThreads& operator=(const ConnectionThreads&) = delete;

    /// False, and the connection is neither run nor dropped, when its address may have no more waiting.
    bool tryEnqueue(const std::string& address, Connection connection);
    /// Returns once every connection given so far has run or been dropped.
    void shutdown();

private:
    struct Running {
        std::atomic<bool> yield = false;
    };
    struct Address {
        /// Oldest first.
        std::list<Running> running;
        /// Of those running, the ones asked to yield.
        std::size_t yielding = 0;
        std::deque<Connection> waiting;
    };
    using Addresses = std::map<std::string, Address>;

    /// These run under the lock.
    std::size_t runningShare() const;
    std::size_t runnableCount() const;
    /// The first address in the turns that may run one more connection.
    std::deque<Addresses::iterator>::iterator nextTurn();
    /// False when the address may have no more waiting; otherwise there is a place for one more of it.
    bool makeRoom(Addresses::iterator found);
    /// Takes an address's oldest waiting connection out of the turns, to be dropped.
    Connection takeOldest(Addresses::iterator entry);
    /// Asks connections of addresses above their share to yield, for the addresses under it that wait for a thread.
    void reclaim();
    void startThread();
    void runNext(std::unique_lock<std::mutex>& lock);

    void work();
    /// Drops each waiting connection at its time.
    void watchDeadlines();
    void joinEnded();

    ThreadLimits _limits;
    std::mutex _mutex;
    std::condition_variable _hasWork;
    std::condition_variable _hasNewDeadline;
    Addresses _addresses;
    /// Each address that has a connection waiting, once, in the order of their turns.
    std::deque<Addresses::iterator> _turns;
    std::size_t _waitingCount = 0;
    /// Taken out of the queue under the lock, to be closed outside it.
    std::vector<Connection> _dropped;
    std::map<std::thread::id, std::thread> _threads;
    /// Threads that stopped waiting for work, to be joined outside the lock.
    std::vector<std::thread> _ended;
    std::size_t _idleCount = 0;
    std::size_t _yieldingCount = 0;
    bool _isStopping = false;
    std::thread _deadlineWatch;
};

}  // namespace server

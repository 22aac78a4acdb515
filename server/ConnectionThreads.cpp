/*
 * Runs connections on a limited number of threads and divides both threads and waiting places
 * among the client addresses. `tryEnqueue` queues a connection under its address and starts or
 * wakes a thread; `work` loops through `runNext`, which serves the addresses in turn;
 * `watchDeadlines` drops connections that waited too long and has busy addresses asked to yield.
 * `_mutex` guards the shared state, and connections are run and dropped with it released. `_turns`
 * lists each address with waiting connections exactly once, and `_waitingCount`, `_idleCount` and
 * `_yieldingCount` have to follow each change.
 */
#include "server/ConnectionThreads.h"

#include <algorithm>
#include <system_error>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kMostIdleTime = std::chrono::seconds(10);
/// How often the threads are weighed again while connections wait.
constexpr auto kReclaimInterval = std::chrono::milliseconds(100);

void dropAll(std::vector<Connection>& connections) {
    for (Connection& connection : connections) {
        connection.drop();
    }
    connections.clear();
}

}  // namespace

// The watch begins at once and uses the other members, so they must be initialised before it.
ConnectionThreads::ConnectionThreads(ThreadLimits limits)
    : _limits(limits), _deadlineWatch([this] { watchDeadlines(); }) {}

ConnectionThreads::~ConnectionThreads() {
    shutdown();
}

bool ConnectionThreads::tryEnqueue(const std::string& address, Connection connection) {
    std::vector<Connection> dropped;
    {
        const std::lock_guard lock(_mutex);
        const auto found = _addresses.find(address);
        if (!makeRoom(found)) {
            return false;
        }
        // `found` is still valid here, as `makeRoom` removes only from another address.
        const Addresses::iterator entry = found != _addresses.end() ? found : _addresses.try_emplace(address).first;
        if (entry->second.waiting.empty()) {
            _turns.push_back(entry);
            // Later connections of the address need no wake-up, as the front of its queue is the
            // one watched.
            _hasNewDeadline.notify_one();
        }
        entry->second.waiting.push_back(std::move(connection));
        ++_waitingCount;
        // Compares the idle count with the work at hand, not with zero, because a woken thread
        // counts as idle until it has the mutex again.
        if (_idleCount < runnableCount() && _threads.size() < _limits.mostThreads) {
            startThread();
        }
        reclaim();
        dropped.swap(_dropped);
    }
    _hasWork.notify_one();
    dropAll(dropped);
    joinEnded();
    return true;
}

// The 1 added keeps a share free for an address still to come: 32 threads and 3 addresses give 32
// / 4 = 8 each, if the limit per address allows it. With more addresses than threads the quotient
// is 0, and each may still run one.
std::size_t ConnectionThreads::runningShare() const {
    return std::max<std::size_t>(
        1, std::min(_limits.mostRunningPerAddress, _limits.mostThreads / (_addresses.size() + 1)));
}

std::size_t ConnectionThreads::runnableCount() const {
    const std::size_t share = runningShare();
    std::size_t count = 0;
    for (const Addresses::iterator& entry : _turns) {
        const Address& address = entry->second;
        const std::size_t running = address.running.size();
        // The test also keeps the unsigned subtraction from wrapping. With a share of 4, 3 running
        // and 5 waiting, 1 can run.
        count += running < share ? std::min(address.waiting.size(), share - running) : 0;
    }
    return count;
}

// Addresses at their share are passed over but keep their place in the queue.
std::deque<ConnectionThreads::Addresses::iterator>::iterator ConnectionThreads::nextTurn() {
    const std::size_t share = runningShare();
    return std::find_if(_turns.begin(), _turns.end(),
                        [share](const Addresses::iterator& entry) { return entry->second.running.size() < share; });
}

bool ConnectionThreads::makeRoom(Addresses::iterator found) {
    const std::size_t waiting = found != _addresses.end() ? found->second.waiting.size() : 0;
    const std::size_t running = found != _addresses.end() ? found->second.running.size() : 0;
    if (running + waiting >= _limits.mostRunningPerAddress + _limits.mostWaitingPerAddress) {
        return false;
    }
    if (_waitingCount < _limits.mostWaiting) {
        return true;
    }
    // Counts the asking address even if nothing of it waits yet. With room for 100, 70 waiting
    // from A and 30 from B, a first connection from C has a share of 100 / 3 = 33 and displaces
    // A's oldest, while A itself, at 71 against 50, is refused.
    std::size_t waitingAddresses = waiting == 0 ? 1 : 0;
    Addresses::iterator most = _addresses.end();
    for (auto entry = _addresses.begin(); entry != _addresses.end(); ++entry) {
        if (!entry->second.waiting.empty()) {
            ++waitingAddresses;
            if (most == _addresses.end() || entry->second.waiting.size() > most->second.waiting.size()) {
                most = entry;
            }
        }
    }
    // The address that holds the most holds at least its share, so it is never the one that asks.
    if (waiting + 1 > _limits.mostWaiting / waitingAddresses) {
        return false;
    }
    _dropped.push_back(takeOldest(most));
    return true;
}

// May erase the address, after which `entry` and references into it are dangling.
Connection ConnectionThreads::takeOldest(Addresses::iterator entry) {
    Address& address = entry->second;
    Connection connection = std::move(address.waiting.front());
    address.waiting.pop_front();
    --_waitingCount;
    if (address.waiting.empty()) {
        _turns.erase(std::find(_turns.begin(), _turns.end(), entry));
        if (address.running.empty()) {
            _addresses.erase(entry);
        }
    }
    return connection;
}

void ConnectionThreads::reclaim() {
    if (_threads.size() < _limits.mostThreads) {
        return;
    }
    const std::size_t share = runningShare();
    std::size_t wanted = 0;
    for (const Addresses::iterator& entry : _turns) {
        wanted += entry->second.running.size() < share ? 1 : 0;
    }
    // Threads that are idle or already asked to yield count as coming free. For each one still
    // lacking, the address that keeps the most is asked for its oldest, but none is pushed below
    // the share. With 8 threads running 4, 2 and 2 connections for three addresses, a fourth
    // lowers the share to 8 / 5 = 1, and the first address is asked for one.
    for (std::size_t free = _idleCount + _yieldingCount; wanted > free; ++free) {
        Address* most = nullptr;
        std::size_t mostKept = share;
        for (auto& [name, address] : _addresses) {
            const std::size_t kept = address.running.size() - address.yielding;
            if (kept > mostKept) {
                most = &address;
                mostKept = kept;
            }
        }
        if (most == nullptr) {
            return;
        }
        const auto oldest = std::find_if(most->running.begin(), most->running.end(),
                                         [](const Running& running) { return !running.yield; });
        oldest->yield = true;
        ++most->yielding;
        ++_yieldingCount;
    }
}

void ConnectionThreads::startThread() {
    try {
        // Called with the mutex held, so the thread's `work` cannot look for itself in `_threads`
        // before it is there.
        std::thread thread([this] { work(); });
        const std::thread::id id = thread.get_id();
        _threads.emplace(id, std::move(thread));
    } catch (const std::system_error&) {
        // Out of threads: the connection waits for one of those that run.
    }
}

void ConnectionThreads::shutdown() {
    std::map<std::thread::id, std::thread> threads;
    {
        // Once it is stopping, no thread leaves the map and none joins it.
        const std::lock_guard lock(_mutex);
        _isStopping = true;
        // Joined from a local map without the mutex, which the threads need in order to finish.
        threads.swap(_threads);
    }
    _hasWork.notify_all();
    _hasNewDeadline.notify_all();
    for (auto& [id, thread] : threads) {
        thread.join();
    }
    if (_deadlineWatch.joinable()) {
        _deadlineWatch.join();
    }
    joinEnded();
    std::vector<Connection> dropped;
    {
        const std::lock_guard lock(_mutex);
        dropped.swap(_dropped);
        while (!_addresses.empty()) {
            if (_addresses.begin()->second.waiting.empty()) {
                _addresses.erase(_addresses.begin());
            } else {
                dropped.push_back(takeOldest(_addresses.begin()));
            }
        }
    }
    dropAll(dropped);
}

void ConnectionThreads::work() {
    std::unique_lock lock(_mutex);
    while (true) {
        ++_idleCount;
        _hasWork.wait_for(lock, kMostIdleTime, [this] { return nextTurn() != _turns.end() || _isStopping; });
        --_idleCount;
        // While it stops, what still waits belongs to addresses whose running connections take it up as they end.
        if (nextTurn() == _turns.end()) {
            if (!_isStopping) {
                // A thread cannot join itself, so it leaves its handle for `joinEnded`, called by
                // the next `tryEnqueue` that succeeds or by `shutdown`.
                _ended.push_back(std::move(_threads.extract(std::this_thread::get_id()).mapped()));
            }
            return;
        }
        runNext(lock);
    }
}

void ConnectionThreads::runNext(std::unique_lock<std::mutex>& lock) {
    const auto turn = nextTurn();
    const Addresses::iterator entry = *turn;
    _turns.erase(turn);
    Address& address = entry->second;
    Connection connection = std::move(address.waiting.front());
    address.waiting.pop_front();
    --_waitingCount;
    Running& running = address.running.emplace_back();
    const auto self = std::prev(address.running.end());
    if (!address.waiting.empty()) {
        // Goes to the back of the queue, so that addresses alternate.
        _turns.push_back(entry);
    }
    // An address that ended may have left the others a larger share.
    if (nextTurn() != _turns.end()) {
        _hasWork.notify_one();
    }

    // While the mutex is free, the entry in `running` keeps the address from being erased, so
    // `entry`, `address` and `self` can still be used afterwards.
    lock.unlock();
    connection.run(running.yield);
    connection = {};
    lock.lock();

    if (running.yield) {
        --address.yielding;
        --_yieldingCount;
    }
    address.running.erase(self);
    if (address.running.empty() && address.waiting.empty()) {
        _addresses.erase(entry);
    }
}

void ConnectionThreads::watchDeadlines() {
    std::unique_lock lock(_mutex);
    while (!_isStopping) {
        const Clock::time_point now = Clock::now();
        Clock::time_point next = Clock::time_point::max();
        for (auto entry = _addresses.begin(); entry != _addresses.end();) {
            const auto following = std::next(entry);
            const Address& address = entry->second;
            bool isGone = false;
            while (!isGone && !address.waiting.empty() && address.waiting.front().mostWaitingUntil <= now) {
                // Worked out beforehand, since `takeOldest` erases an idle address along with its
                // last connection, and `address` must not be read then.
                isGone = address.running.empty() && address.waiting.size() == 1;
                _dropped.push_back(takeOldest(entry));
            }
            if (!isGone && !address.waiting.empty()) {
                next = std::min(next, address.waiting.front().mostWaitingUntil);
            }
            entry = following;
        }
        // A connection asked to yield may be slow to, or may end and leave its thread to another of its address.
        reclaim();
        if (!_turns.empty()) {
            next = std::min(next, now + kReclaimInterval);
        }
        // The state may change while the mutex is released, so the loop starts over instead of
        // waiting.
        if (!_dropped.empty()) {
            std::vector<Connection> dropped;
            dropped.swap(_dropped);
            lock.unlock();
            dropAll(dropped);
            lock.lock();
        } else if (next == Clock::time_point::max()) {
            _hasNewDeadline.wait(lock);
        } else {
            _hasNewDeadline.wait_until(lock, next);
        }
    }
}

void ConnectionThreads::joinEnded() {
    std::vector<std::thread> ended;
    {
        const std::lock_guard lock(_mutex);
        ended.swap(_ended);
    }
    for (std::thread& thread : ended) {
        thread.join();
    }
}

}  // namespace server

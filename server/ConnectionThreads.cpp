#include "server/ConnectionThreads.h"

#include <algorithm>
#include <chrono>
#include <system_error>

namespace server {
namespace {

constexpr auto kMostIdleTime = std::chrono::seconds(10);

}  // namespace

ConnectionThreads::ConnectionThreads(ThreadLimits limits) : _limits(limits) {}

ConnectionThreads::~ConnectionThreads() {
    shutdown();
}

bool ConnectionThreads::tryEnqueue(const std::string& address, std::function<void()> task) {
    {
        const std::lock_guard lock(_mutex);
        const auto found = _addresses.find(address);
        if (_waitingCount >= _limits.mostWaiting ||
            (found != _addresses.end() && found->second.running + found->second.waiting.size() >=
                                              _limits.mostRunningPerAddress + _limits.mostWaitingPerAddress)) {
            return false;
        }
        const Addresses::iterator entry = found != _addresses.end() ? found : _addresses.try_emplace(address).first;
        const bool wasReady = canRunMore(entry->second);
        _runnableCount -= runnable(entry->second);
        entry->second.waiting.push_back(std::move(task));
        ++_waitingCount;
        _runnableCount += runnable(entry->second);
        if (!wasReady && canRunMore(entry->second)) {
            _ready.push_back(entry);
        }
        if (_idleCount < _runnableCount && _threads.size() < _limits.mostThreads) {
            startThread();
        }
    }
    _hasWork.notify_one();
    joinEnded();
    return true;
}

std::size_t ConnectionThreads::runnable(const Address& address) const {
    return std::min(address.waiting.size(), _limits.mostRunningPerAddress - address.running);
}

bool ConnectionThreads::canRunMore(const Address& address) const {
    return runnable(address) > 0;
}

void ConnectionThreads::startThread() {
    try {
        std::thread thread([this] { work(); });
        const std::thread::id id = thread.get_id();
        _threads.emplace(id, std::move(thread));
    } catch (const std::system_error&) {
        // Out of threads: the task waits for one of those that run.
    }
}

void ConnectionThreads::shutdown() {
    std::map<std::thread::id, std::thread> threads;
    {
        // Once it is stopping, no thread leaves the map and none joins it.
        const std::lock_guard lock(_mutex);
        _isStopping = true;
        threads.swap(_threads);
    }
    _hasWork.notify_all();
    for (auto& [id, thread] : threads) {
        thread.join();
    }
    joinEnded();
}

void ConnectionThreads::work() {
    std::unique_lock lock(_mutex);
    while (true) {
        ++_idleCount;
        _hasWork.wait_for(lock, kMostIdleTime, [this] { return !_ready.empty() || _isStopping; });
        --_idleCount;
        // While it stops, what still waits belongs to addresses whose running connections take it up as they end.
        if (_ready.empty()) {
            if (!_isStopping) {
                _ended.push_back(std::move(_threads.extract(std::this_thread::get_id()).mapped()));
            }
            return;
        }
        runNext(lock);
    }
}

void ConnectionThreads::runNext(std::unique_lock<std::mutex>& lock) {
    const Addresses::iterator entry = _ready.front();
    _ready.pop_front();
    Address& address = entry->second;
    _runnableCount -= runnable(address);
    std::function<void()> task = std::move(address.waiting.front());
    address.waiting.pop_front();
    --_waitingCount;
    ++address.running;
    _runnableCount += runnable(address);
    if (canRunMore(address)) {
        _ready.push_back(entry);
    }

    lock.unlock();
    task();
    task = nullptr;
    lock.lock();

    const bool wasReady = canRunMore(address);
    _runnableCount -= runnable(address);
    --address.running;
    _runnableCount += runnable(address);
    if (!wasReady && canRunMore(address)) {
        _ready.push_back(entry);
    } else if (address.running == 0 && address.waiting.empty()) {
        _addresses.erase(entry);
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

#include "server/ConnectionThreads.h"

#include <chrono>
#include <system_error>

namespace server {
namespace {

constexpr auto kMostIdleTime = std::chrono::seconds(10);

}  // namespace

ConnectionThreads::ConnectionThreads(std::size_t mostThreads) : _mostThreads(mostThreads) {}

ConnectionThreads::~ConnectionThreads() {
    shutdown();
}

void ConnectionThreads::enqueue(std::function<void()> task) {
    {
        const std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(task));
        if (_idleCount < _tasks.size() && _threads.size() < _mostThreads) {
            startThread();
        }
    }
    _hasWork.notify_one();
    joinEnded();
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
        _hasWork.wait_for(lock, kMostIdleTime, [this] { return !_tasks.empty() || _isStopping; });
        --_idleCount;
        if (_tasks.empty()) {
            if (!_isStopping) {
                _ended.push_back(std::move(_threads.extract(std::this_thread::get_id()).mapped()));
            }
            return;
        }
        std::function<void()> task = std::move(_tasks.front());
        _tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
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

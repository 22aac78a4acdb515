#include "engine/http/HttpClient.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "base/Stalls.h"
#include "engine/http/HttpConnection.h"

namespace engine {

/// The queue of requests and the thread that works through it.
class HttpClient::Worker {
public:
    /// What the game's thread has to hear next about the oldest request.
    struct News {
        std::shared_ptr<const HttpRequest> request;
        std::optional<HttpConnection::Progress> progress;
        std::optional<HttpResponse> response;
    };

    ~Worker() {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _changed.notify_all();
        _connection.interrupt();
        _thread.join();
    }

    void add(std::shared_ptr<const HttpRequest> request) {
        const auto lock = base::takeSharedLock(_mutex);
        _queue.push_back({std::move(request)});
        _changed.notify_all();
    }

    News takeNews() {
        const auto lock = base::takeSharedLock(_mutex);
        if (_queue.empty()) {
            return {};
        }
        if (_finishedCount == 0) {
            return {_queue.front().request, std::exchange(_queue.front().progress, std::nullopt)};
        }
        News news = std::move(_queue.front());
        _queue.pop_front();
        --_finishedCount;
        return news;
    }

    bool isBusy() const {
        const auto lock = base::takeSharedLock(_mutex);
        return !_queue.empty();
    }

    bool waitForResponse(std::chrono::milliseconds limit) {
        std::unique_lock lock(_mutex);
        return !_queue.empty() && _changed.wait_for(lock, limit, [this] { return _finishedCount > 0; });
    }

private:
    void run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _stopping || _finishedCount < _queue.size(); });
            if (_stopping) {
                return;
            }
            // The entry stays where it is until it has finished, so the worker never owns a request or its callbacks.
            News& entry = _queue[_finishedCount];
            lock.unlock();
            HttpResponse response = _connection.perform(*entry.request, [&](HttpConnection::Progress progress) {
                const std::lock_guard progressLock(_mutex);
                entry.progress = progress;
            });
            lock.lock();
            entry.response = std::move(response);
            ++_finishedCount;
            _changed.notify_all();
        }
    }

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<News> _queue;
    std::size_t _finishedCount = 0;
    bool _stopping = false;
    HttpConnection _connection;
    std::thread _thread{&Worker::run, this};
};

HttpClient& HttpClient::getInstance() {
    static HttpClient instance;
    return instance;
}

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(std::shared_ptr<const HttpRequest> request) {
    if (!_worker) {
        _worker = std::make_unique<Worker>();
    }
    _worker->add(std::move(request));
}

void HttpClient::dispatch() {
    // A callback may cancel everything, so the worker is asked anew each time.
    while (_worker) {
        Worker::News news = _worker->takeNews();
        if (news.progress && news.request->onProgress) {
            const base::Stalls::Timer timer(base::Stalls::Kind::Delivery);
            news.request->onProgress(news.progress->totalBytes, news.progress->receivedBytes);
        }
        if (!news.response) {
            return;
        }
        // What the worker fetched is handled here, on the game's thread, and its bytes and callbacks are freed here.
        const base::Stalls::Timer timer(base::Stalls::Kind::Delivery);
        news.response->request = news.request;
        if (news.request->onResponse) {
            news.request->onResponse(*news.response);
        }
        news = {};
    }
}

bool HttpClient::isBusy() const {
    return _worker && _worker->isBusy();
}

bool HttpClient::waitForResponse(std::chrono::milliseconds limit) {
    return _worker && _worker->waitForResponse(limit);
}

void HttpClient::cancelAll() {
    _worker.reset();
}

}  // namespace engine

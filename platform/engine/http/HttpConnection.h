#pragma once

#include <atomic>
#include <functional>

#include "engine/http/HttpRequest.h"

namespace engine {

/// Performs one blocking HTTP/1.1 transfer at a time.
class HttpConnection {
public:
    struct Progress {
        double totalBytes = 0;
        double receivedBytes = 0;
    };
    using ProgressSink = std::function<void(Progress)>;

    HttpConnection();
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    HttpResponse perform(const HttpRequest& request, const ProgressSink& reportProgress);

    /// Ends the running transfer, and any later one, at once. May be called from another thread.
    void interrupt();

private:
    bool completes(void* transfer);

    void* _transfers = nullptr;
    std::atomic<bool> _interrupted = false;
};

}  // namespace engine

#pragma once

#include <chrono>
#include <memory>

#include "engine/http/HttpRequest.h"

namespace engine {

/// Performs requests one after the other on a worker thread. Every operation is for the game's thread, where the
/// callbacks also run and are destroyed.
class HttpClient {
public:
    static HttpClient& getInstance();

    HttpClient();
    ~HttpClient();

    void send(std::shared_ptr<const HttpRequest> request);

    /// Delivers the progress and the responses that have arrived. The director calls it once a frame.
    void dispatch();

    /// Whether a request has been sent whose response has not been delivered.
    bool isBusy() const;

    /// Blocks until `dispatch` has a response to deliver. False when none is awaited or the time ran out.
    bool waitForResponse(std::chrono::milliseconds limit);

    /// Breaks off what is in flight and forgets every request without calling it back. The client stays usable.
    void cancelAll();

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

}  // namespace engine

#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>

#include "server/ConnectionThreads.h"

namespace server {

struct ConnectionLimits {
    /// Each running connection holds a thread for as long as its client takes to send the request and take the reply.
    ThreadLimits threads{
        .mostThreads = 256, .mostRunningPerAddress = 64, .mostWaitingPerAddress = 512, .mostWaiting = 2048};
    /// How long a client may take to send a request's head, counted from its connection's acceptance, so that a
    /// connection that waits for a thread has no more time than one that runs. A client sends the head of each of its
    /// requests at once.
    std::chrono::milliseconds mostHeadTime{5000};
};

/// The library's server, with each connection on a thread of its own, what a client may send bounded in size and in
/// time, and what one address may hold bounded in number. A connection carries one request, so that an idle one holds
/// up no shutdown.
///
/// A request's head is read here before the library sees it: one of more than 16 KB or more than 100 header lines is
/// answered 431, one that gives its body two different lengths 400, and a lone `Range` header reaches the routes as
/// `kAskedRange`, which the library leaves alone, so that only a route that serves parts of a file answers with one.
/// Several reach them as none.
class HttpServer final : public httplib::Server {
public:
    static constexpr const char* kAskedRange = "Sorvane-Asked-Range";

    explicit HttpServer(ConnectionLimits limits = {});

    /// Must follow the binding. The library's own backlog of 5 makes a burst of clients wait for their second try to
    /// connect, a second later.
    void widenBacklog();

private:
    /// The library calls this on its accepting thread, because the task queue that it is given runs each task at once:
    /// it hands the connection to a thread, or refuses it when its address has as many waiting as it may.
    bool process_and_close_socket(socket_t socket) override;
    /// The library reads a line of the head, or a chunk's size, whole, however long it is; this stream stops short.
    void serve(socket_t socket, std::chrono::steady_clock::time_point headDeadline, const std::atomic<bool>& yield);
    bool waitForRequest(socket_t socket, std::chrono::steady_clock::time_point headDeadline,
                        const std::atomic<bool>& yield) const;

    ConnectionLimits _limits;
    std::unique_ptr<ConnectionThreads> _threads;
};

}  // namespace server

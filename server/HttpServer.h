#pragma once

#include <httplib.h>

#include <chrono>

namespace server {

/// The library's server, with each connection on a thread of its own and what a client may send bounded in size and
/// in time. A connection carries one request, so that an idle one holds up no shutdown.
class HttpServer final : public httplib::Server {
public:
    HttpServer();

    /// Must follow the binding. The library's own backlog of 5 makes a burst of clients wait for their second try to
    /// connect, a second later.
    void widenBacklog();

private:
    /// The library reads a line of the head, or a chunk's size, whole, however long it is; this stream stops short.
    bool process_and_close_socket(socket_t socket) override;
    bool waitForRequest(socket_t socket) const;
};

}  // namespace server

#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "server/ConnectionThreads.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// Connections answered at once. Each holds a thread for as long as its client takes to send the request.
constexpr std::size_t kMostConnections = 256;
constexpr int kBacklog = 1024;
/// What a client may send on one connection, head and body: the body's limit with room for the chunks' framing.
constexpr std::size_t kMostBytesSent = std::size_t{1024} * 1024;
/// How long a client may take to begin a request, and then to send each further part of it.
constexpr milliseconds kReadTimeout(2000);
/// How long it may take to send a whole request.
constexpr milliseconds kMostRequestTime(10000);
constexpr milliseconds kWriteTimeout(5000);
/// How often a connection that has sent nothing yet looks whether the server is stopping.
constexpr milliseconds kStopCheckInterval(50);

bool waitFor(socket_t socket, short event, milliseconds timeout) {
    pollfd watched{.fd = socket, .events = event, .revents = 0};
    return poll(&watched, 1, static_cast<int>(std::max(timeout.count(), milliseconds::rep{0}))) > 0;
}

void describe(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &ipv4.sin_addr, text.data(), text.size());
        port = ntohs(ipv4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &ipv6.sin6_addr, text.data(), text.size());
        port = ntohs(ipv6.sin6_port);
    }
    ip = text.data();
}

/// A connection's socket that yields at most so many of the client's bytes, within a deadline.
class BoundedStream final : public httplib::Stream {
public:
    explicit BoundedStream(socket_t socket) : _socket(socket), _deadline(Clock::now() + kMostRequestTime) {}

    bool is_readable() const override {
        return _bufferStart < _bufferEnd || (_bytesLeft > 0 && waitFor(_socket, POLLIN, readTimeout()));
    }

    bool is_writable() const override { return waitFor(_socket, POLLOUT, kWriteTimeout); }

    ssize_t read(char* bytes, size_t size) override {
        if (_bufferStart == _bufferEnd) {
            if (!is_readable()) {
                return -1;
            }
            const ssize_t received = recv(_socket, _buffer.data(), std::min(_buffer.size(), _bytesLeft), 0);
            if (received <= 0) {
                return received;
            }
            _bytesLeft -= static_cast<std::size_t>(received);
            _bufferStart = 0;
            _bufferEnd = static_cast<std::size_t>(received);
        }
        const std::size_t count = std::min(size, _bufferEnd - _bufferStart);
        std::copy_n(_buffer.data() + _bufferStart, count, bytes);
        _bufferStart += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        return is_writable() ? send(_socket, bytes, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            describe(address, ip, port);
        }
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            describe(address, ip, port);
        }
    }

    socket_t socket() const override { return _socket; }

private:
    milliseconds readTimeout() const {
        return std::min(kReadTimeout, std::chrono::duration_cast<milliseconds>(_deadline - Clock::now()));
    }

    socket_t _socket;
    Clock::time_point _deadline;
    std::size_t _bytesLeft = kMostBytesSent;
    std::array<char, 4096> _buffer{};
    std::size_t _bufferStart = 0;
    std::size_t _bufferEnd = 0;
};

}  // namespace

HttpServer::HttpServer() {
    new_task_queue = [] { return new ConnectionThreads(kMostConnections); };
}

void HttpServer::widenBacklog() {
    if (::listen(svr_sock_, kBacklog) != 0) {
        throw std::runtime_error("cannot listen for connections");
    }
}

bool HttpServer::process_and_close_socket(socket_t socket) {
    bool isAnswered = false;
    if (waitForRequest(socket)) {
        BoundedStream stream(socket);
        bool isClosed = false;
        isAnswered = process_request(stream, true, isClosed, nullptr);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return isAnswered;
}

bool HttpServer::waitForRequest(socket_t socket) const {
    for (auto waited = milliseconds(0); waited < kReadTimeout && svr_sock_ != INVALID_SOCKET;
         waited += kStopCheckInterval) {
        if (waitFor(socket, POLLIN, kStopCheckInterval)) {
            return true;
        }
    }
    return false;
}

}  // namespace server

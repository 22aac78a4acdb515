#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <string_view>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kBacklog = 1024;
/// What a client may send on one connection, head and body: the body's limit with room for the chunks' framing.
constexpr std::size_t kMostBytesSent = std::size_t{1024} * 1024;
/// How long a client may take to begin a request, and then to send each further part of it.
constexpr milliseconds kReadTimeout(2000);
/// How long it may take to send a whole request.
constexpr milliseconds kMostRequestTime(10000);
/// How long a client may take to make room for each further part of the reply.
constexpr milliseconds kWriteTimeout(5000);
/// A reply may take this long, and a second more for each so many of its bytes, so that a client who reads at a crawl
/// holds its thread for a bounded time however large the download.
constexpr milliseconds kLeastReplyTime(10000);
constexpr std::size_t kLeastReplyBytesPerSecond = std::size_t{8} * 1024;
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

/// A connection's socket that yields at most so many of the client's bytes, its head within one deadline and the
/// whole request within another, and takes the reply at no less than a least rate.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(socket_t socket, milliseconds mostHeadTime)
        : _socket(socket),
          _headDeadline(Clock::now() + std::min(mostHeadTime, kMostRequestTime)),
          _deadline(Clock::now() + kMostRequestTime) {}

    bool is_readable() const override {
        if (_bufferStart < _bufferEnd) {
            return true;
        }
        const milliseconds left = std::min(kReadTimeout, timeUntil(_isHeadRead ? _deadline : _headDeadline));
        return _bytesLeft > 0 && left > milliseconds(0) && waitFor(_socket, POLLIN, left);
    }

    bool is_writable() const override {
        const milliseconds left = std::min(kWriteTimeout, timeUntil(replyDeadline()));
        return left > milliseconds(0) && waitFor(_socket, POLLOUT, left);
    }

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
        noteHead(bytes, count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!_replyStart) {
            _replyStart = Clock::now();
        }
        while (is_writable()) {
            const ssize_t sent = send(_socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent > 0) {
                _bytesWritten += static_cast<std::size_t>(sent);
            }
            if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                return sent;
            }
        }
        return -1;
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
    static milliseconds timeUntil(Clock::time_point deadline) {
        return std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
    }

    Clock::time_point replyDeadline() const {
        const Clock::time_point start = _replyStart.value_or(Clock::now());
        return start + kLeastReplyTime + std::chrono::seconds(_bytesWritten / kLeastReplyBytesPerSecond);
    }

    /// The head ends with an empty line.
    void noteHead(const char* bytes, std::size_t count) {
        for (const char byte : std::string_view(bytes, _isHeadRead ? 0 : count)) {
            if (byte == '\n') {
                _isHeadRead = _lineLength == 0;
                _lineLength = 0;
            } else if (byte != '\r') {
                ++_lineLength;
            }
            if (_isHeadRead) {
                return;
            }
        }
    }

    socket_t _socket;
    Clock::time_point _headDeadline;
    Clock::time_point _deadline;
    bool _isHeadRead = false;
    std::size_t _lineLength = 0;
    std::size_t _bytesLeft = kMostBytesSent;
    std::array<char, 4096> _buffer{};
    std::size_t _bufferStart = 0;
    std::size_t _bufferEnd = 0;
    std::optional<Clock::time_point> _replyStart;
    std::size_t _bytesWritten = 0;
};

/// Runs each task on the accepting thread, at once.
class AtOnce final : public httplib::TaskQueue {
public:
    explicit AtOnce(ConnectionThreads& threads) : _threads(threads) {}

    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override { _threads.shutdown(); }

private:
    ConnectionThreads& _threads;
};

/// Resets the connection rather than closing it, so that a client who opens connections in a loop leaves nothing
/// behind here.
void refuse(socket_t socket) {
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(socket);
}

}  // namespace

HttpServer::HttpServer(ConnectionLimits limits) : _limits(limits) {
    new_task_queue = [this] {
        _threads = std::make_unique<ConnectionThreads>(_limits.threads);
        return new AtOnce(*_threads);
    };
}

void HttpServer::widenBacklog() {
    if (::listen(svr_sock_, kBacklog) != 0) {
        throw std::runtime_error("cannot listen for connections");
    }
}

bool HttpServer::process_and_close_socket(socket_t socket) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    std::string address;
    int port = 0;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) == 0) {
        describe(peer, address, port);
    }
    if (!_threads->tryEnqueue(address, [this, socket] { serve(socket); })) {
        refuse(socket);
        return false;
    }
    return true;
}

void HttpServer::serve(socket_t socket) {
    if (waitForRequest(socket)) {
        BoundedStream stream(socket, _limits.mostHeadTime);
        bool isClosed = false;
        process_request(stream, true, isClosed, nullptr);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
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

#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <optional>
#include <string>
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
/// A reply that has gone on this long may be cut when its thread is wanted for another address; one that the client
/// takes at once is over by then.
constexpr milliseconds kLeastReplyTimeBeforeYield(1000);
/// How often a connection that may be asked to give up its thread looks whether it is.
constexpr milliseconds kYieldCheckInterval(50);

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

/// A request's head may have so many bytes, from its request line to its empty line, and so many header lines. The
/// game's own heads have a few hundred bytes and under ten lines; the bytes leave room for a long address, and the
/// library keeps every header line as an entry of its own, so the lines bound what a head costs.
constexpr std::size_t kMostHeadBytes = std::size_t{16} * 1024;
constexpr std::size_t kMostHeaderLines = 100;
constexpr std::string_view kHeadTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view kHeadUnclear = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
/// How long the rest of a refused head is read and thrown away, so that the client is not reset before it reads the
/// refusal.
constexpr milliseconds kMostDiscardTime(1000);
/// The kernel holds at most about twice this of a reply that the client has not taken yet, so that a thread's worth of
/// slow readers holds some 50 MB of its memory, not gigabytes. On loopback, whose packets are of 64 KB, a buffer of two
/// of them slows a lone download by about a third and this one by about a tenth.
constexpr int kSendBufferBytes = 96 * 1024;
constexpr std::size_t kReadBytes = 4096;

bool isNamed(std::string_view line, std::string_view name) {
    return line.size() > name.size() && line[name.size()] == ':' &&
           std::equal(name.begin(), name.end(), line.begin(), [](char one, char other) {
               return std::tolower(static_cast<unsigned char>(one)) == std::tolower(static_cast<unsigned char>(other));
           });
}

std::string_view valueOf(std::string_view line, std::string_view name) {
    const std::string_view value = line.substr(name.size() + 1);
    const std::size_t start = value.find_first_not_of(" \t");
    const std::size_t end = value.find_last_not_of(" \t\r\n");
    return start == std::string_view::npos ? std::string_view() : value.substr(start, end + 1 - start);
}

/// The head with its `Range` header renamed, and any header of the new name dropped, so that the client cannot send it
/// in another's place. Of several ranges none is passed on, so that the whole file is sent. Nothing when the head
/// gives the body two lengths, since a reader that took the other would see another request in it.
std::optional<std::string> checkedHead(std::string_view head) {
    std::size_t ranges = 0;
    std::optional<std::string_view> length;
    for (std::string_view rest = head; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size() - 1) + 1;
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end);
        ranges += isNamed(line, "Range") ? 1 : 0;
        if (isNamed(line, "Content-Length")) {
            if (length && *length != valueOf(line, "Content-Length")) {
                return std::nullopt;
            }
            length = valueOf(line, "Content-Length");
        }
    }
    std::string renamed;
    renamed.reserve(head.size() + std::string_view(HttpServer::kAskedRange).size());
    bool isRequestLine = true;
    while (!head.empty()) {
        const std::size_t end = std::min(head.find('\n'), head.size() - 1) + 1;
        const std::string_view line = head.substr(0, end);
        head.remove_prefix(end);
        if (isRequestLine) {
            renamed += line;
            isRequestLine = false;
        } else if (isNamed(line, "Range")) {
            if (ranges == 1) {
                renamed.append(HttpServer::kAskedRange).append(line.substr(std::string_view("Range").size()));
            }
        } else if (!isNamed(line, HttpServer::kAskedRange)) {
            renamed += line;
        }
    }
    return renamed;
}

/// A connection's socket that yields at most so many of the client's bytes, its head within one deadline and the
/// whole request within another, and takes the reply at no less than a least rate.
class BoundedStream final : public httplib::Stream {
public:
    enum class Head { whole, tooLarge, unclear, cut };

    BoundedStream(socket_t socket, Clock::time_point headDeadline, const std::atomic<bool>& yield)
        : _socket(socket), _headDeadline(headDeadline), _deadline(Clock::now() + kMostRequestTime), _yield(yield) {
        _headDeadline = std::min(_headDeadline, _deadline);
    }

    /// Reads the whole head, and what came with it, before the library reads any of it.
    Head readHead() {
        std::size_t lines = 0;
        std::size_t lineLength = 0;
        std::size_t scanned = 0;
        bool isWhole = false;
        while (true) {
            // The head ends with an empty line.
            for (; scanned < _buffer.size() && !isWhole; ++scanned) {
                const char byte = _buffer[scanned];
                if (byte == '\n') {
                    ++lines;
                    isWhole = lineLength == 0;
                    lineLength = 0;
                } else if (byte != '\r') {
                    ++lineLength;
                }
            }
            // The request line and the empty line are not header lines.
            if (scanned > kMostHeadBytes || lines > kMostHeaderLines + (isWhole ? 2 : 1)) {
                return Head::tooLarge;
            }
            if (isWhole) {
                std::optional<std::string> checked = checkedHead(std::string_view(_buffer).substr(0, scanned));
                if (!checked) {
                    return Head::unclear;
                }
                _buffer = *checked + _buffer.substr(scanned);
                _isHeadRead = true;
                return Head::whole;
            }
            if (!receive(kMostHeadBytes + 1 - _buffer.size())) {
                return Head::cut;
            }
        }
    }

    /// Answers a head that is refused, and reads the rest for a while, so that the answer reaches the client.
    void refuseHead(std::string_view answer) {
        if (write(answer.data(), answer.size()) != static_cast<ssize_t>(answer.size())) {
            return;
        }
        shutdown(_socket, SHUT_WR);
        _buffer.clear();
        _deadline = std::min(_deadline, Clock::now() + kMostDiscardTime);
        _isHeadRead = true;
        while (receive(kReadBytes)) {
            _buffer.clear();
        }
    }

    /// Whether the reply was cut short because the client did not take it in time.
    bool isReplyCut() const { return _isReplyCut; }

    bool is_readable() const override { return _bufferStart < _buffer.size() || canReceive(); }

    bool is_writable() const override {
        const milliseconds left = std::min(kWriteTimeout, timeUntil(replyDeadline()));
        return left > milliseconds(0) && waitUnlessYielding(POLLOUT, left);
    }

    ssize_t read(char* bytes, size_t size) override {
        if (_bufferStart == _buffer.size()) {
            _buffer.clear();
            _bufferStart = 0;
            if (!receive(kReadBytes)) {
                return -1;
            }
        }
        const std::size_t count = std::min(size, _buffer.size() - _bufferStart);
        std::copy_n(_buffer.data() + _bufferStart, count, bytes);
        _bufferStart += count;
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
                _isReplyCut = _isReplyCut || sent < 0;
                return sent;
            }
        }
        _isReplyCut = true;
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

    /// Whether the client's next bytes come in time.
    bool canReceive() const {
        const milliseconds left = std::min(kReadTimeout, timeUntil(_isHeadRead ? _deadline : _headDeadline));
        return _bytesLeft > 0 && left > milliseconds(0) && waitUnlessYielding(POLLIN, left);
    }

    /// A connection gives up its thread while the request comes, or once its reply has gone on for a while.
    bool mayYield() const { return !_replyStart || Clock::now() - *_replyStart >= kLeastReplyTimeBeforeYield; }

    /// Waits for the event, and false once the connection is asked to give up its thread and may.
    bool waitUnlessYielding(short event, milliseconds timeout) const {
        const Clock::time_point end = Clock::now() + timeout;
        while (true) {
            if (_yield && mayYield()) {
                return false;
            }
            const milliseconds left = timeUntil(end);
            if (left <= milliseconds(0)) {
                return false;
            }
            if (waitFor(_socket, event, std::min(left, kYieldCheckInterval))) {
                return true;
            }
        }
    }

    /// Appends at most so many of the client's bytes to the buffer; false when none came in time.
    bool receive(std::size_t most) {
        if (!canReceive()) {
            return false;
        }
        const std::size_t start = _buffer.size();
        _buffer.resize(start + std::min(most, _bytesLeft));
        const ssize_t received = recv(_socket, _buffer.data() + start, _buffer.size() - start, 0);
        _buffer.resize(start + static_cast<std::size_t>(std::max(received, ssize_t{0})));
        if (received <= 0) {
            return false;
        }
        _bytesLeft -= static_cast<std::size_t>(received);
        return true;
    }

    socket_t _socket;
    Clock::time_point _headDeadline;
    Clock::time_point _deadline;
    bool _isHeadRead = false;
    std::size_t _bytesLeft = kMostBytesSent;
    /// What has been received and not yet read; at first the head.
    std::string _buffer;
    std::size_t _bufferStart = 0;
    std::optional<Clock::time_point> _replyStart;
    std::size_t _bytesWritten = 0;
    bool _isReplyCut = false;
    const std::atomic<bool>& _yield;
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
    const Clock::time_point headDeadline = Clock::now() + _limits.mostHeadTime;
    if (!_threads->tryEnqueue(
            address, {.run = [this, socket,
                              headDeadline](const std::atomic<bool>& yield) { serve(socket, headDeadline, yield); },
                      .drop = [socket] { refuse(socket); },
                      .mostWaitingUntil = headDeadline})) {
        refuse(socket);
        return false;
    }
    return true;
}

void HttpServer::serve(socket_t socket, Clock::time_point headDeadline, const std::atomic<bool>& yield) {
    setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &kSendBufferBytes, sizeof kSendBufferBytes);
    if (waitForRequest(socket, headDeadline, yield)) {
        BoundedStream stream(socket, headDeadline, yield);
        switch (stream.readHead()) {
            case BoundedStream::Head::whole: {
                bool isClosed = false;
                process_request(stream, true, isClosed, nullptr);
                break;
            }
            case BoundedStream::Head::tooLarge:
                stream.refuseHead(kHeadTooLarge);
                break;
            case BoundedStream::Head::unclear:
                stream.refuseHead(kHeadUnclear);
                break;
            case BoundedStream::Head::cut:
                break;
        }
        // What the kernel still holds of a reply cut short would only wait there for a client who does not read.
        if (stream.isReplyCut()) {
            refuse(socket);
            return;
        }
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

bool HttpServer::waitForRequest(socket_t socket, Clock::time_point headDeadline, const std::atomic<bool>& yield) const {
    const auto most = std::min(kReadTimeout, std::chrono::duration_cast<milliseconds>(headDeadline - Clock::now()));
    for (auto waited = milliseconds(0); waited < most && svr_sock_ != INVALID_SOCKET && !yield;
         waited += kStopCheckInterval) {
        if (waitFor(socket, POLLIN, kStopCheckInterval)) {
            return true;
        }
    }
    return false;
}

}  // namespace server

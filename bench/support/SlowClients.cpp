#include "bench/support/SlowClients.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTickMs = 10;
constexpr std::size_t kMostEvents = 256;

sockaddr_in loopbackAddress(const std::string& ip, int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, ip.c_str(), &address.sin_addr) != 1) {
        throw std::runtime_error("not an address: " + ip);
    }
    return address;
}

}  // namespace

SlowClients::SlowClients(const std::string& server, const std::string& from, Crawl crawl, int count)
    : _server(server), _from(from), _crawl(std::move(crawl)), _poll(epoll_create1(EPOLL_CLOEXEC)) {
    if (_poll < 0) {
        throw std::runtime_error("no epoll for the slow clients");
    }
    _connections.resize(static_cast<std::size_t>(count));
    const auto start = Clock::now();
    for (std::size_t index = 0; index < _connections.size(); ++index) {
        // Spread over one gap, so that the clients do not all send in the same instant.
        open(_connections[index], start + _crawl.gap * static_cast<int>(index) / count);
    }
    _driver = std::thread([this] { drive(); });
}

SlowClients::~SlowClients() {
    _isDone = true;
    _driver.join();
    for (const Connection& connection : _connections) {
        close(connection.socket);
    }
    close(_poll);
}

void SlowClients::open(Connection& connection, Clock::time_point next) {
    if (connection.socket >= 0) {
        close(connection.socket);
    }
    connection = {.socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), .sent = 0, .next = next};
    if (connection.socket < 0) {
        throw std::runtime_error("out of sockets for the slow clients");
    }
    const sockaddr_in local = loopbackAddress(_from, 0);
    const sockaddr_in remote = loopbackAddress("127.0.0.1", std::stoi(_server.substr(_server.rfind(':') + 1)));
    if (_crawl.receiveBufferBytes > 0) {
        setsockopt(connection.socket, SOL_SOCKET, SO_RCVBUF, &_crawl.receiveBufferBytes,
                   sizeof _crawl.receiveBufferBytes);
    }
    if (bind(connection.socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        throw std::runtime_error("cannot send from " + _from);
    }
    // A refusal shows as a hang-up below.
    connect(connection.socket, reinterpret_cast<const sockaddr*>(&remote), sizeof remote);
    epoll_event watched{.events = EPOLLRDHUP,
                        .data = {.u64 = static_cast<std::uint64_t>(&connection - _connections.data())}};
    epoll_ctl(_poll, EPOLL_CTL_ADD, connection.socket, &watched);
    ++_opened;
}

void SlowClients::step(Connection& connection) const {
    const std::size_t wanted =
        connection.sent < _crawl.sentAtOnce ? _crawl.sentAtOnce - connection.sent : _crawl.sentEachGap;
    const std::size_t count = std::min(wanted, _crawl.request.size() - connection.sent);
    if (count > 0) {
        const ssize_t sent =
            send(connection.socket, _crawl.request.data() + connection.sent, count, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent <= 0) {
            return;  // Still connecting, or closed: the hang-up comes through the poll.
        }
        connection.sent += static_cast<std::size_t>(sent);
    }
    if (_crawl.readEachGap > 0) {
        std::array<char, 4096> bytes{};
        recv(connection.socket, bytes.data(), std::min(bytes.size(), _crawl.readEachGap), MSG_DONTWAIT);
    }
    connection.next += _crawl.gap;
}

void SlowClients::drive() {
    std::array<epoll_event, kMostEvents> events{};
    while (!_isDone) {
        const int count = epoll_wait(_poll, events.data(), static_cast<int>(events.size()), kTickMs);
        const auto now = Clock::now();
        for (int event = 0; event < count; ++event) {
            open(_connections[events[static_cast<std::size_t>(event)].data.u64], now);
        }
        for (Connection& connection : _connections) {
            if (connection.next <= now) {
                step(connection);
            }
        }
    }
}

}  // namespace bench

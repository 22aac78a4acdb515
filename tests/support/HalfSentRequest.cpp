/*
 * Opens a bare TCP connection to a server on this machine and leaves it to the caller when and how
 * much of a request is sent. The constructor connects and sends the start, `sendMore` continues
 * it, and `receive` collects bytes until it has enough, time runs out or the connection ends. The
 * socket stays open for the object's whole life.
 */
#include "support/HalfSentRequest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>

namespace support {
namespace {

// An empty `ip` means 127.0.0.1. Host names are refused, since `inet_pton` takes numeric addresses
// only.
sockaddr_in loopback(const std::string& ip, std::uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (inet_pton(AF_INET, ip.empty() ? "127.0.0.1" : ip.c_str(), &address.sin_addr) != 1) {
        throw std::runtime_error("not an address: " + ip);
    }
    return address;
}

}  // namespace

HalfSentRequest::HalfSentRequest(const std::string& address, std::string_view start, const std::string& from)
    : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    const sockaddr_in server =
        loopback("127.0.0.1", static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))));
    // Port 0 lets the system pick a free one.
    const sockaddr_in local = loopback(from, 0);
    if (_socket < 0 || bind(_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        // The destructor does not run when a constructor throws, so the socket is closed here.
        if (_socket >= 0) {
            close(_socket);
        }
        throw std::runtime_error("cannot reach " + address);
    }
    // A server that resets the connection at once may do so before the start is sent; `receive` then tells it.
    sendMore(start);
}

HalfSentRequest::~HalfSentRequest() {
    close(_socket);
}

bool HalfSentRequest::sendMore(std::string_view bytes) const {
    // `send` may take only part of the bytes. `MSG_NOSIGNAL` turns a lost connection into an error
    // result, where SIGPIPE would end the process.
    while (!bytes.empty()) {
        const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

HalfSentRequest::Received HalfSentRequest::receive(std::chrono::milliseconds within, std::size_t most) const {
    const auto deadline = std::chrono::steady_clock::now() + within;
    Received received;
    std::array<char, 4096> bytes{};
    while (received.bytes.size() < most) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        if (left.count() <= 0 || poll(&watched, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        const ssize_t count =
            recv(_socket, bytes.data(), std::min(bytes.size(), most - received.bytes.size()), MSG_DONTWAIT);
        // Nothing was there to read after all, so it polls again with the time that is left.
        if (count < 0 && errno == EAGAIN) {
            continue;
        }
        // 0 is an orderly close and a negative count an error such as a reset; both count as
        // closed, unlike a timeout.
        if (count <= 0) {
            received.isClosed = true;
            break;
        }
        received.bytes.append(bytes.data(), static_cast<std::size_t>(count));
    }
    return received;
}

}  // namespace support

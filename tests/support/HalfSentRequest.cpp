#include "support/HalfSentRequest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace support {

HalfSentRequest::HalfSentRequest(const std::string& address, std::string_view start)
    : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (_socket < 0 || connect(_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 ||
        !sendMore(start)) {
        if (_socket >= 0) {
            close(_socket);
        }
        throw std::runtime_error("cannot reach " + address);
    }
}

HalfSentRequest::~HalfSentRequest() {
    close(_socket);
}

bool HalfSentRequest::sendMore(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

}  // namespace support

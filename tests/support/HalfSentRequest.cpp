#include "support/HalfSentRequest.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace support {

HalfSentRequest::HalfSentRequest(const std::string& address) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const std::string start = "POST /game/user/emails HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le";
    if (_socket < 0 || connect(_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 ||
        send(_socket, start.data(), start.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(start.size())) {
        if (_socket >= 0) {
            close(_socket);
        }
        throw std::runtime_error("cannot reach " + address);
    }
}

HalfSentRequest::~HalfSentRequest() {
    close(_socket);
}

}  // namespace support

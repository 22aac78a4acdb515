#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace support {

/// A connection to a local server that sends the first part of a request and then nothing more, as a client that
/// stalls would, until it is dropped.
class HalfSentRequest {
public:
    /// `address` is as in "http://127.0.0.1:4711"; `from` is the loopback address to connect from, "127.0.0.1" when
    /// empty. Throws when it cannot connect.
    explicit HalfSentRequest(
        const std::string& address,
        std::string_view start = "POST /game/user/emails HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le",
        const std::string& from = {});
    ~HalfSentRequest();
    HalfSentRequest(const HalfSentRequest&) = delete;
    HalfSentRequest& operator=(const HalfSentRequest&) = delete;

    /// False once the server has closed the connection.
    bool sendMore(std::string_view bytes) const;

    struct Received {
        std::string bytes;
        /// By the server, with or without a reset.
        bool isClosed = false;
    };
    /// What the server sends within the time, until it has sent so many bytes or closed the connection.
    Received receive(std::chrono::milliseconds within, std::size_t most = std::string::npos) const;

private:
    int _socket = -1;
};

}  // namespace support

#pragma once

#include <string>

namespace support {

/// A connection to a local server that sends the first part of a request and then nothing more, as a client that
/// stalls would, until it is dropped.
class HalfSentRequest {
public:
    /// `address` is as in "http://127.0.0.1:4711". Throws when it cannot connect.
    explicit HalfSentRequest(const std::string& address);
    ~HalfSentRequest();
    HalfSentRequest(const HalfSentRequest&) = delete;
    HalfSentRequest& operator=(const HalfSentRequest&) = delete;

private:
    int _socket = -1;
};

}  // namespace support

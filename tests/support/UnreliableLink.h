#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace support {

enum class Fault {
    None,
    /// The connection breaks, and the server never sees the request.
    RequestLost,
    /// The server answers, and the connection breaks halfway through the reply.
    ReplyLost,
    /// The server answers, and the reply's body arrives scrambled.
    ReplyGarbled,
    /// A non-zero status in place of the server's answer. The server never sees the request.
    Refused,
    /// HTTP 500 in place of the server's answer. The server never sees the request.
    HttpError,
};

/// Stands between the game and a server, passes requests on, and spoils those that a test picks. Point the game at it
/// with `LocalServer::httpLocationJsonFor(link.address())`.
class UnreliableLink {
public:
    /// Gets a request as `requests` lists it. It runs on one of the link's threads, and delays the request by blocking.
    using Picker = std::function<Fault(const std::string& request)>;

    explicit UnreliableLink(std::string serverAddress);
    ~UnreliableLink();

    std::string address() const;

    /// Spoils the next request that contains the text, and only that one.
    void spoilNext(std::string text, Fault fault);
    /// Decides about all other requests from now on; an empty picker lets them through.
    void spoil(Picker picker);

    /// Every request so far, as in "POST /game/user/goods/101".
    std::vector<std::string> requests() const;

private:
    struct Proxy;
    std::unique_ptr<Proxy> _proxy;
};

}  // namespace support

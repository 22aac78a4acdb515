#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// A request as it came over the wire.
struct SeenRequest {
    std::string method;
    std::string path;
    /// Without the "?".
    std::string query;
    std::vector<std::string> headerLines;
    /// Deciphered, when it was meant for the game server.
    std::string body;
};

/// What the proxy does with a request in place of passing it on and its reply back.
struct Fault {
    /// Passes the request to the server and yields the bytes of its reply.
    using Forward = std::function<std::string()>;

    /// The request waits, unanswered, until `FaultyProxy::release`. So does every later one.
    static Fault hold();
    /// The connection is lost, and the server never hears of the request.
    static Fault dropBefore();
    /// The server acts, and its reply is lost.
    static Fault dropAfter();
    /// The server acts, and the connection is lost halfway through the reply's body.
    static Fault cutOff();
    /// The server acts, and the bytes of the reply's body are scrambled.
    static Fault garble();

    // These answer in the server's place.

    static Fault refuse(int status) { return answer("", status); }
    /// A reply of the game server, with this body enciphered.
    static Fault answer(const std::string& plainBody, int status = 0);
    /// Any reply, such as a file, one of the account service or an HTTP error. Header lines end with CR LF.
    static Fault http(int code, const std::string& body = "", const std::string& headerLines = "");

    /// The same reply, sent in pieces with a pause after each, as over a slow line.
    Fault inPieces(std::size_t bytes, std::chrono::milliseconds pause) const;

    /// Yields the bytes that the game gets before the connection closes.
    std::function<std::string(const Forward&)> reply;
    bool waitsForRelease = false;
    /// All at once when 0.
    std::size_t pieceBytes = 0;
    std::chrono::milliseconds pauseAfterPiece{0};
};

/// Stands between the game and a server, records every request and spoils those that a rule names.
///
///     proxy.on("/user/goods/", Fault::dropAfter());
class FaultyProxy {
public:
    static constexpr int kAlways = std::numeric_limits<int>::max();

    /// Both addresses are as in "http://127.0.0.1:4711".
    explicit FaultyProxy(const std::string& serverAddress);
    ~FaultyProxy();
    const std::string& address() const { return _address; }

    /// For the next `times` requests whose path contains the text. The oldest rule that fits is used.
    void on(std::string pathPart, Fault fault, int times = 1);
    void clearRules();
    /// Lets a held request go on to the server, also one that has not arrived yet.
    void release();

    /// Those whose path contains the text, oldest first.
    std::vector<SeenRequest> requests(const std::string& pathPart = "") const;
    void forgetRequests();

private:
    struct Rule {
        std::string pathPart;
        Fault fault;
        int timesLeft;
    };

    void serve(int connection);
    Fault admit(SeenRequest request);

    int _serverPort;
    int _listener;
    std::string _address;

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Rule> _rules;
    std::vector<SeenRequest> _requests;
    int _releases = 0;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace support

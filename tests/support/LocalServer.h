#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/RecordsFwd.h"
#include "server/Server.h"
#include "support/platform/Paths.h"

namespace support {

/// The sample player who is far along and holds the month card.
constexpr const char* kSampleAccount = "aster";
constexpr const char* kSamplePassword = "moonflower";
constexpr int kSampleUserId = 10013;

/// The real server inside the test's process, on a free port, with fresh data and a clock that stands at noon until
/// it is moved.
class LocalServer {
public:
    explicit LocalServer(std::string contentFolder = servedContentFolder());

    /// As in "http://127.0.0.1:4711". It stays the same across `stop` and `start`.
    const std::string& address() const { return _address; }
    /// The text of a Config/HttpLocation.json that points the game here.
    std::string httpLocationJson() const { return httpLocationJsonFor(_address); }
    static std::string httpLocationJsonFor(const std::string& address);

    std::int64_t nowMs() const { return _nowMs; }
    void advance(std::chrono::milliseconds time) { _nowMs += time.count(); }

    /// The newest player of that name. This and the next two throw when there is no such player.
    int userId(const std::string& nickname) const { return _server.value().findUserId(nickname).value(); }
    model::User user(int userId) const;
    /// Sets a scene for a test. A client sees the change at its next login.
    void changeUser(int userId, const std::function<void(model::User&)>& change);
    /// The same for all that the server keeps of the player.
    server::Player player(int userId) const;
    void changePlayer(int userId, const std::function<void(server::Player&)>& change);

    /// While it is stopped, connections are refused. The players and their tokens are kept.
    void stop() { _server.reset(); }
    void start();

    const std::string& dataFolder() const { return _data.path(); }

private:
    TemporaryFolder _data;
    std::atomic<std::int64_t> _nowMs;
    server::Options _options;
    std::optional<server::Server> _server;
    std::string _address;
};

}  // namespace support

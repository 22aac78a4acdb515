/*
 * Runs a server in the test's process on a clock that the test moves, and passes reads and changes
 * of players on to it. The options outlive each server, so a restart finds the same data folder,
 * clock and port.
 */
#include "support/LocalServer.h"

#include "model/UserRecords.h"
#include "server/Player.h"

namespace support {
namespace {

/// Noon on 1 June 2026.
constexpr std::int64_t kStartTimeMs = 1'780'315'200'000;
/// Fixes what the chests and the random props give, so that a journey ends the same way every time.
constexpr std::uint64_t kDrawSeed = 20260606;

}  // namespace

// The folder and the time are declared before the options, so both exist when the options take the
// path and the clock. The clock reads this object's time at each call, so advance takes effect at
// once.
LocalServer::LocalServer(std::string contentFolder)
    : _nowMs(kStartTimeMs),
      _options{.contentFolder = std::move(contentFolder),
               .settingsFile = appContentFolder() + "Config/deployment.conf",
               .dataFolder = _data.path(),
               .clockMs = [this] { return nowMs(); },
               .passwordCost = server::PasswordCost::Least,
               .drawSeed = kDrawSeed} {
    start();
}

std::string LocalServer::httpLocationJsonFor(const std::string& address) {
    return R"({"logical": ")" + address + server::kGameBase + R"(", "account": ")" + address + server::kAccountBase +
           R"(", "file": ")" + address + server::kFileBase + R"(", "file_version": "1"})";
}

model::User LocalServer::user(int userId) const {
    return _server.value().user(userId);
}

void LocalServer::changeUser(int userId, const std::function<void(model::User&)>& change) {
    _server.value().changeUser(userId, change);
}

server::Player LocalServer::player(int userId) const {
    return _server.value().player(userId);
}

void LocalServer::changePlayer(int userId, const std::function<void(server::Player&)>& change) {
    _server.value().changePlayer(userId, change);
}

void LocalServer::start() {
    _server.emplace(_options);
    // Keeps the port that the first start was given, so that a later start asks for the same one.
    _options.port = _server->port();
    _address = _server->address();
}

}  // namespace support

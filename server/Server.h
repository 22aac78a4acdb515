#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/RecordsFwd.h"
#include "server/Secrets.h"

namespace server {

struct Player;

/// What follows the server's address in the three base URLs. None begins with another, because the client enciphers
/// whatever lies below the game base.
constexpr const char* kGameBase = "/game";
constexpr const char* kAccountBase = "/account";
constexpr const char* kFileBase = "/files";

struct Options {
    /// The files to offer, with the catalogues in the folder "catalogues" below.
    std::string contentFolder;
    /// The deployment settings that hold the body key and the app's credentials.
    std::string settingsFile;
    /// Made, and filled with the sample players, when it holds no database yet.
    std::string dataFolder;
    /// 0 picks a free one.
    int port = 0;
    /// Milliseconds since 1970; called on the server's threads. Empty for the system's clock.
    std::function<std::int64_t()> clockMs;
    PasswordCost passwordCost = PasswordCost::Interactive;
    /// Seeds the chest prizes and random props, so that they repeat; empty for draws that no one can foresee.
    std::optional<std::uint64_t> drawSeed;
};

/// The game server, the account service and the resource server, on one loopback port. It answers requests on its own
/// threads from construction to destruction.
class Server {
public:
    /// Throws a std::runtime_error that says in one line why it cannot start.
    explicit Server(Options options);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    int port() const;
    /// "http://127.0.0.1:" and the port.
    std::string address() const;

    /// The newest player of that name.
    std::optional<int> findUserId(const std::string& nickname) const;
    /// A player's stored record. This and `changeUser` throw when there is no such player.
    model::User user(int userId) const;
    void changeUser(int userId, const std::function<void(model::User&)>& change);
    /// The same for all that the server keeps of the player.
    Player player(int userId) const;
    void changePlayer(int userId, const std::function<void(Player&)>& change);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace server

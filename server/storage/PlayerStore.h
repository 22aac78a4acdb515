#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/Player.h"
#include "server/Status.h"

namespace server {

class Database;

/// What leads to a player. He has at most one of each kind.
enum class Credential { DeviceCode, AccountId, Token };

class PlayerStore {
public:
    explicit PlayerStore(Database& database);

    /// Refuses the request when there is no such player.
    Player load(int userId) const;
    /// Adds the player when his id is new.
    void save(const Player& player);

    int unusedId() const;
    /// In order of their ids.
    std::vector<model::User> allUsers() const;

    /// Replaces the player's credential of that kind. Only a digest is stored.
    void setCredential(int userId, Credential kind, const std::string& value);
    std::optional<int> findByCredential(Credential kind, const std::string& value) const;

    /// The reply that was given to the request of that key, by that player (0 before a login), within a day.
    std::optional<Reply> earlierReply(int userId, const std::string& requestKey, std::int64_t nowMs) const;
    /// Keeps the reply for a day, in the transaction that makes the request's changes, and forgets older ones.
    void keepReply(int userId, const std::string& requestKey, const Reply& reply, std::int64_t nowMs);

private:
    /// The version of the data from which no kept reply holds a token.
    static constexpr int kVersionWithoutTokens = 1;

    void forgetRepliesWithTokens();

    Database& _database;
    std::string _selectSql;
    std::string _saveSql;
};

}  // namespace server

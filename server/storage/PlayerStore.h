#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/Player.h"
#include "server/Status.h"

namespace server {

class Database;

/// What leads to a player. He has at most one of each kind. The numbers are stored.
enum class Credential {
    DeviceCode = 0,
    AccountId = 1,
    /// Of his latest login.
    Token = 2,
    /// Of the login before, until the latest token is first used.
    PreviousToken = 3,
};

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

    /// Makes the token of a new login the player's latest. The one before stays valid until the new one is first used,
    /// so that a client whose login's reply was lost is still answered while he has only the token before, and for at
    /// most a day. When the latest had not been used yet, it is dropped and the one before stays, with the day it had.
    void startSession(int userId, const std::string& token, std::int64_t nowMs);
    /// The holder of a valid token. The first use of a player's latest token ends the one before.
    std::optional<int> useToken(const std::string& token, std::int64_t nowMs);

    /// The reply that was given to the request of that key, by that player (0 before a login), within a day.
    std::optional<Reply> earlierReply(int userId, const std::string& requestKey, std::int64_t nowMs) const;
    /// Keeps the reply for a day, in the transaction that makes the request's changes, and forgets older ones.
    void keepReply(int userId, const std::string& requestKey, const Reply& reply, std::int64_t nowMs);

private:
    /// The version of the data from which no token has been in the data folder.
    static constexpr int kVersionWithoutTokens = 2;

    void forgetEarlierTokens();

    Database& _database;
    std::string _selectSql;
    std::string _saveSql;
};

}  // namespace server

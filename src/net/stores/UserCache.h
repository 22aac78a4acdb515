#pragma once

#include "model/UserRecords.h"
#include "net/stores/Store.h"

/// The players met in rankings and friend lists, each as first seen.
class UserCache : public Store<UserCache> {
public:
    explicit UserCache(const model::User& player) : _player(player) {}

    /// A stored user is never replaced.
    void addUsers(const std::vector<model::User>& users);
    void addUser(const model::User& user);
    /// Null for a player never met.
    model::User* getUser(int id) { return store::find(_users, id); }
    /// The same, but the logged-in player's id yields his live record, whether or not a copy is stored.
    const model::User* getLiveUser(int id) const;
    void clear() { _users.clear(); }

private:
    const model::User& _player;
    IdMap<model::User> _users;
};

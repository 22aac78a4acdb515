/*
 * Stores users by id, the first copy winning, and looks one up with the player's own record put
 * first.
 */
#include "net/stores/UserCache.h"

void UserCache::addUsers(const std::vector<model::User>& users) {
    for (const model::User& user : users) {
        addUser(user);
    }
}

void UserCache::addUser(const model::User& user) {
    _users.try_emplace(user.getId(), user);
}

const model::User* UserCache::getLiveUser(int id) const {
    return id == _player.getId() ? &_player : store::find(_users, id);
}

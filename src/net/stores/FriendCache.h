#pragma once

#include "model/UserRecords.h"
#include "net/stores/Store.h"

/// The player's friends, and today's stamina gifts between them and him.
class FriendCache : public Store<FriendCache> {
public:
    /// Adds to what is stored.
    void setFriends(const model::Friends& friends);
    bool isFriendsInit() const { return _friendsInit; }
    bool isFriend(int id) const { return _giftSent.contains(id); }
    void addFriend(int id) { _giftSent.try_emplace(id, false); }
    /// Ascending.
    std::vector<int> getFriendsId() const;
    /// Index lookup in a table that nothing fills: the friends' records are in the UserCache.
    model::User* getFriendById(int id) { return &_records[id]; }

    /// Whether the player has sent this friend a gift.
    bool isDonated(int id) const;
    /// Makes a stranger a friend as well.
    void donate(int id) { _giftSent[id] = true; }

    /// The friends whose gifts wait, and those whose gifts the player has received.
    std::vector<int>* getNotFriendReceived() { return &_waiting; }
    std::vector<int>* getFriendReceived() { return &_received; }
    void setNotFriendReceived(std::vector<int> ids) { _waiting = std::move(ids); }
    void setFriendReceived(std::vector<int> ids) { _received = std::move(ids); }
    void receiveDonate(int id);

    void clear();

private:
    IdMap<model::User> _records;
    bool _friendsInit = false;
    /// Has an entry for every friend.
    IdMap<bool> _giftSent;
    std::vector<int> _waiting;
    std::vector<int> _received;
};

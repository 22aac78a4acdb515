/*
 * Keeps friendship and sent gifts in one map, where a key makes a friend and its value tells
 * whether he was sent a gift. Gifts to the player are two separate lists, and receiveDonate moves
 * an id from the waiting one to the received one.
 */
#include "net/stores/FriendCache.h"

#include <algorithm>

void FriendCache::setFriends(const model::Friends& friends) {
    for (const int id : friends.getFriends()) {
        addFriend(id);
    }
    // Friends {3, 5} with donates {5} leave 3 at false and 5 at true.
    for (const int id : friends.getDonates()) {
        donate(id);
    }
    _waiting.insert(_waiting.end(), friends.getNotReceive().begin(), friends.getNotReceive().end());
    _received.insert(_received.end(), friends.getReceived().begin(), friends.getReceived().end());
    _friendsInit = true;
}

std::vector<int> FriendCache::getFriendsId() const {
    std::vector<int> ids;
    ids.reserve(_giftSent.size());
    for (const auto& [id, sent] : _giftSent) {
        ids.push_back(id);
    }
    return ids;
}

bool FriendCache::isDonated(int id) const {
    const bool* sent = store::find(_giftSent, id);
    // A stranger and a friend without a gift both give false.
    return sent != nullptr && *sent;
}

void FriendCache::receiveDonate(int id) {
    if (const auto gift = std::find(_waiting.begin(), _waiting.end(), id); gift != _waiting.end()) {
        _waiting.erase(gift);
    }
    _received.push_back(id);
}

void FriendCache::clear() {
    _giftSent.clear();
    _waiting.clear();
    _received.clear();
    _friendsInit = false;
}

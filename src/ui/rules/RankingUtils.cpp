/*
 * Keeps ranking lists of user ids in order without fetching them again. The lists hold no values,
 * so each comparison looks the other users up in the store, while the moving user's new value is
 * passed in. updateMyRankingB passes a risen value on to the world's list and the friends' list,
 * which share moveUp. A new friend takes a separate path, which inserts him below his equals
 * instead of above them.
 */
#include "ui/rules/RankingUtils.h"

#include <algorithm>
#include <climits>

#include "model/RankingRecords.h"
#include "net/stores/GameCache.h"
#include "net/stores/RankingsCache.h"
#include "net/stores/UserCache.h"

namespace {

template <typename Value>
Value valueOf(const model::User& user, RankingType type) {
    switch (type) {
        case RankingType_Power:
            // Converting a float outside the range of int to int is undefined, so the power is
            // clamped first. The clamp works in double, which holds both limits exactly.
            return static_cast<Value>(std::clamp<double>(user.getPower(), INT_MIN, INT_MAX));
        case RankingType_Level:
            return static_cast<Value>(user.getLevel());
        case RankingType_Challenge:
            return static_cast<Value>(user.getCurrentChallengeGate());
        default:
            return -1;
    }
}

/// Puts the user above the first entry that is worth no more than he is, unless he stands higher already.
template <typename Value>
void moveUp(std::vector<int>& ids, int userId, Value value, RankingType type, const UserCache& users) {
    // The search also stops at the user's own entry, so he can never move down. If nothing
    // matches, he is not in the list and goes to its end.
    const auto place = std::find_if(ids.begin(), ids.end(), [&](int id) {
        const model::User* other = users.getLiveUser(id);
        return id == userId || (other != nullptr && valueOf<Value>(*other, type) <= value);
    });
    // The position is kept as an index because erasing invalidates the iterator. It stays right,
    // since the user's own entry is never in front of it. In {7, 4, 9} with user 9 now equal to
    // user 4, the index is 1, the erase leaves {7, 4} and the insert gives {7, 9, 4}.
    const auto index = place - ids.begin();
    std::erase(ids, userId);
    ids.insert(ids.begin() + index, userId);
}

}  // namespace

template <typename Value>
Value RankingUtils::getValue(int userId, RankingType type, const UserCache* users) {
    const model::User* user = users->getLiveUser(userId);
    return user == nullptr ? -1 : valueOf<Value>(*user, type);
}

template <typename Value>
void RankingUtils::updateTop(int userId, RankingType type, model::RankingB* board, Value oldValue, Value newValue,
                             const UserCache* users) {
    std::vector<int>& top = board->getWorldMutable().getTopMutable();
    if (top.empty()) {
        top.push_back(userId);
        return;
    }
    // The lowest entry with a live record sets the bar, as the value of a missing user is not
    // known. Without any such entry there is nothing to compare with, and the list stays as it is.
    const auto last = std::find_if(top.rbegin(), top.rend(), [&](int id) { return users->getLiveUser(id) != nullptr; });
    if (top.back() == userId || last == top.rend()) {
        return;
    }
    const auto lastValue = getValue<Value>(*last, type, users);
    const bool isListed = store::contains(top, userId);
    // With a last value of 80, an outsider who reaches exactly 80 overwrites that entry and the
    // length stays the same. With 81 he enters a list of 50, but a shorter list takes him only if
    // his old value was at least 80 already.
    if (!isListed && newValue == lastValue) {
        *last = userId;
    } else if (isListed || (newValue > lastValue && (oldValue >= lastValue || top.size() >= kWorldTopSize))) {
        moveUp(top, userId, newValue, type, *users);
    }
    // An insert into a full list makes 51 entries, and this drops the lowest.
    top.resize(std::min<std::size_t>(top.size(), kWorldTopSize));
}

template <typename Value>
void RankingUtils::updateFriends(int userId, RankingType type, model::RankingB* board, Value /*oldValue*/,
                                 Value newValue, const UserCache* users) {
    // The friends' list has no size limit and no bar to pass, so a user who is not in it yet is
    // entered too.
    moveUp(board->getFriendsMutable(), userId, newValue, type, *users);
}

template <typename Value>
void RankingUtils::updateMyRankingB(int userId, RankingType type, model::RankingB* board, Value oldValue,
                                    Value newValue, const UserCache* users) {
    // An equal value goes through as well, which can still lift the user above others of the same
    // value.
    if (newValue >= oldValue) {
        updateTop(userId, type, board, oldValue, newValue, users);
        updateFriends(userId, type, board, oldValue, newValue, users);
    }
}

template <typename Value>
void RankingUtils::updateMyFriendWithAddFriend(const model::User& player, int friendId, model::RankingB* board,
                                               RankingType type, const UserCache* users) {
    const model::User* newFriend = users->getLiveUser(friendId);
    if (newFriend == nullptr || store::contains(board->getFriends(), friendId)) {
        return;
    }
    std::vector<int>& friends = board->getFriendsMutable();
    // The strict comparison passes equal values: a friend worth 70 enters 90, 70, 70, 40 just
    // before the 40. The player's own value is read from the given record, not from the store.
    const auto place = std::find_if(friends.begin(), friends.end(), [&](int id) {
        const model::User* other = id == player.getId() ? &player : users->getLiveUser(id);
        return other != nullptr && valueOf<Value>(*other, type) < valueOf<Value>(*newFriend, type);
    });
    friends.insert(place, friendId);
}

void RankingUtils::enterFriendOnPlayerBoards(const model::User& player, int friendId, const GameCache& stores) {
    RankingsCache& boards = *stores.getRankingsCache();
    const UserCache* users = stores.getUserCache();
    // Float is named here because the default int would cut fractions off, and powers of 10.6 and
    // 10.2 would count as equal.
    updateMyFriendWithAddFriend<float>(player, friendId, boards.getPowerCache(), RankingType_Power, users);
    for (const RankingType type : {RankingType_Challenge, RankingType_Level}) {
        updateMyFriendWithAddFriend(player, friendId, boards.getRankingBCache(type), type, users);
    }
}

// The templates are defined in this source file, so other files can link only against the versions
// made here. A new public template has to be added to this list, and a new value type needs its
// own line below.
#define INSTANTIATE_RANKING_UTILS(Value)                                                                              \
    template Value RankingUtils::getValue<Value>(int, RankingType, const UserCache*);                                 \
    template void RankingUtils::updateTop(int, RankingType, model::RankingB*, Value, Value, const UserCache*);        \
    template void RankingUtils::updateFriends(int, RankingType, model::RankingB*, Value, Value, const UserCache*);    \
    template void RankingUtils::updateMyRankingB(int, RankingType, model::RankingB*, Value, Value, const UserCache*); \
    template void RankingUtils::updateMyFriendWithAddFriend<Value>(const model::User&, int, model::RankingB*,         \
                                                                   RankingType, const UserCache*);
INSTANTIATE_RANKING_UTILS(int)
INSTANTIATE_RANKING_UTILS(float)

#pragma once

#include "model/Enums.h"
#include "model/RecordsFwd.h"

class GameCache;
class UserCache;

/// Corrects the kept boards when the player's value rises or he gains a friend, so that they need not be fetched
/// again. `Value` is int or float. Listed users that the store lacks are passed over, and no id is listed twice.
class RankingUtils {
public:
    static constexpr unsigned kWorldTopSize = 50;

    /// The power, level or challenge gate of a user; the player's own comes from his live record. -1 for other boards
    /// and for a user that the store lacks.
    template <typename Value>
    static Value getValue(int userId, RankingType type, const UserCache* users);

    /// Moves the user up in the world's list, above entries of equal value. From outside he takes the last entry's
    /// place by equalling it, and enters a full list by beating it.
    template <typename Value>
    static void updateTop(int userId, RankingType type, model::RankingB* board, Value oldValue, Value newValue,
                          const UserCache* users);

    /// Moves the user up among his friends, above entries of equal value.
    template <typename Value>
    static void updateFriends(int userId, RankingType type, model::RankingB* board, Value oldValue, Value newValue,
                              const UserCache* users);

    /// Both of the above, unless the value has fallen.
    template <typename Value>
    static void updateMyRankingB(int userId, RankingType type, model::RankingB* board, Value oldValue, Value newValue,
                                 const UserCache* users);

    /// Lists a new friend, below entries of equal value. The power board wants `Value` float.
    template <typename Value = int>
    static void updateMyFriendWithAddFriend(const model::User& player, int friendId, model::RankingB* board,
                                            RankingType type, const UserCache* users);

    /// The same on each of the kept boards of players.
    static void enterFriendOnPlayerBoards(const model::User& player, int friendId, const GameCache& stores);
};

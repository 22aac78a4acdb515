/*
 * Checks how a board kept on the client is rearranged when the player's level rises or a friend is
 * added. A board holds only user ids; the levels that order it are looked up in `users`, and the
 * player's own comes from `player`. The tables give the world top and the friends the same ids, so
 * differing results show where the two lists follow different rules.
 */
#include <numeric>

#include "net/stores/UserCache.h"
#include "support/StoresTest.h"
#include "ui/rules/RankingUtils.h"

namespace {

using Ids = std::vector<int>;

constexpr int kMe = 1;
// Lies outside the ids that the fixture adds, so no level can be found for it.
constexpr int kStranger = 999;

/// Every other user's level is his id.
class KeptRankings : public support::StoresTest {
protected:
    KeptRankings() {
        for (int id = 2; id < 100; ++id) {
            users->addUser(model::User().setId(id).setLevel(id));
        }
    }

    // The player's stored level is set before the update, so that it agrees with the `newLevel`
    // passed in.
    model::RankingB afterRise(const Ids& ids, int oldLevel, int newLevel) {
        model::RankingB board(0, {0, ids}, ids);
        player.setLevel(newLevel);
        RankingUtils::updateMyRankingB(kMe, RankingType_Level, &board, oldLevel, newLevel, users);
        return board;
    }

    UserCache* users = cache.getUserCache();
};

TEST_F(KeptRankings, ARiseMovesThePlayerUp) {
    const struct {
        const char* what;
        Ids before;
        int oldLevel, newLevel;
        // An unlisted player who draws level with the last of a short world list takes that place,
        // while the friends keep both. A rise from 4 to 6 past a last level of 5 leaves the world
        // list alone, but one from 5 to 6 inserts the player. A fall moves nobody.
        Ids top, friends;
    } cases[] = {
        {"empty", {}, 1, 2, {kMe}, {kMe}},
        {"above equals", {12, 10, kMe, 5}, 9, 10, {12, kMe, 10, 5}, {12, kMe, 10, 5}},
        {"first already", {kMe, 12, 5}, 20, 21, {kMe, 12, 5}, {kMe, 12, 5}},
        {"a fall", {12, kMe, 5}, 30, 20, {12, kMe, 5}, {12, kMe, 5}},
        {"equals the last", {12, 5}, 4, 5, {12, kMe}, {12, kMe, 5}},
        {"equals the last, listed", {12, kMe, 5}, 5, 5, {12, kMe, 5}, {12, kMe, 5}},
        {"below the last", {12, 5}, 3, 4, {12, 5}, {12, 5, kMe}},
        {"outside a short list", {12, 5}, 4, 6, {12, 5}, {12, kMe, 5}},
        {"was level with the last, unlisted", {12, 5}, 5, 6, {12, kMe, 5}, {12, kMe, 5}},
        {"strangers",
         {kStranger, 12, 8, kMe, 5, 998},
         7,
         9,
         {kStranger, 12, kMe, 8, 5, 998},
         {kStranger, 12, kMe, 8, 5, 998}},
    };
    for (const auto& each : cases) {
        const model::RankingB board = afterRise(each.before, each.oldLevel, each.newLevel);
        EXPECT_EQ(board.getWorld().getTop(), each.top) << each.what;
        EXPECT_EQ(board.getFriends(), each.friends) << each.what;
    }
}

TEST_F(KeptRankings, AFullListStaysAtFifty) {
    Ids full(50);
    // Filling backwards puts 10 last and 59 first, so ids and levels descend.
    std::iota(full.rbegin(), full.rend(), 10);
    Ids expected = full;
    // The third place from the end holds level 12, and the player goes above his equal there.
    // Level 10 then drops off to keep the length at fifty.
    expected.insert(expected.end() - 3, kMe);
    expected.pop_back();
    for (const int oldLevel : {9, 10}) {
        EXPECT_EQ(afterRise(full, oldLevel, 12).getWorld().getTop(), expected);
    }
}

TEST_F(KeptRankings, ANewFriendGoesBelowHisEqualsAndOnlyOnce) {
    // This entry for the player is outdated on purpose. The order and `getValue` must both use the
    // 10 from `player`, which is why friend 10 lands below him and not above.
    users->addUser(model::User().setId(kMe).setLevel(2));
    player.setLevel(10);
    auto board = model::RankingB().setFriends({12, 998, kMe, 5});
    for (const int friendId : {10, 3, 10, kStranger}) {
        RankingUtils::updateMyFriendWithAddFriend(player, friendId, &board, RankingType_Level, users);
    }
    EXPECT_EQ(board.getFriends(), (Ids{12, 998, kMe, 10, 5, 3}));
    EXPECT_EQ(RankingUtils::getValue<int>(kMe, RankingType_Level, users), 10);
}

}  // namespace

/*
 * Collects the ids of the players on a chart's board, and puts a new friend into the friends lists
 * held in the stores. The chart's own board gains a row only when the friend stands in the world's
 * top, from which the entry is copied.
 */
#include "scenes/modes/free/ChartBoard.h"

#include <algorithm>

#include "net/stores/GameCache.h"
#include "net/stores/RankingsCache.h"
#include "ui/rules/RankingUtils.h"

std::vector<int> usersOnBoard(const model::RankingA& board) {
    std::vector<int> ids;
    for (const auto* entries : {&board.getFriends(), &board.getWorld().getTop()}) {
        for (const model::RankingItemA& entry : *entries) {
            store::addOnce(ids, entry.getUserId());
        }
    }
    return ids;
}

void enterNewFriendOnBoards(GameCache& stores, const model::User& player, int friendId) {
    RankingsCache& boards = *stores.getRankingsCache();
    const std::vector<model::RankingItemA>& top = boards.getSchemesCache()->getWorld().getTop();
    if (const auto entry = std::ranges::find(top, friendId, &model::RankingItemA::getUserId); entry != top.end()) {
        // A row's position is shown as its rank, so the entry goes where its score belongs.
        std::vector<model::RankingItemA>& friends = boards.getSchemesCache()->getFriendsMutable();
        // With friends at 900, 700 and 500, a new 700 goes in before 500: an equal score lands
        // behind the older row, and one that beats nobody goes last.
        const auto beaten = [&](const model::RankingItemA& other) { return other.getScore() < entry->getScore(); };
        friends.insert(std::ranges::find_if(friends, beaten), *entry);
    }

    RankingUtils::enterFriendOnPlayerBoards(player, friendId, stores);
}

#pragma once

#include <vector>

#include "model/RecordsFwd.h"

class GameCache;

/// The players on a chart's board, each once: the friends, then the rest of the world's top.
std::vector<int> usersOnBoard(const model::RankingA& board);

/// Lists a new friend among the friends of the chart's board and of the kept boards of players.
void enterNewFriendOnBoards(GameCache& stores, const model::User& player, int friendId);

#pragma once

#include "model/runtime/Schema.h"

namespace model {

/// One player's line on the board of a chart; `specialtyScore` is the accuracy in percent.
#define RANKING_ITEM_A_FIELDS(FIELD)             \
    FIELD(int, userId, UserId)                   \
    FIELD(int, honor, Honor)                     \
    FIELD(int, score, Score)                     \
    FIELD(float, specialtyScore, SpecialtyScore) \
    FIELD(std::vector<int>, props, Props)
RECORD(RankingItemA, RANKING_ITEM_A_FIELDS);

/// The world's leaders on one chart, best first.
#define WORLD_RANKING_A_FIELDS(FIELD) \
    FIELD(int, ranking, Ranking)      \
    FIELD(std::vector<RankingItemA>, top, Top)
RECORD(WorldRankingA, WORLD_RANKING_A_FIELDS);

/// The board of the chart `objectId`.
#define RANKING_A_FIELDS(FIELD)        \
    FIELD(int, objectId, ObjectId)     \
    FIELD(WorldRankingA, world, World) \
    FIELD(std::vector<RankingItemA>, friends, Friends)
RECORD(RankingA, RANKING_A_FIELDS);

/// The user ids of the world's leaders, best first.
#define WORLD_RANKING_B_FIELDS(FIELD) \
    FIELD(int, ranking, Ranking)      \
    FIELD(std::vector<int>, top, Top)
RECORD(WorldRankingB, WORLD_RANKING_B_FIELDS);

/// The power, level or challenge board. It holds user ids only; `friends` includes the player.
#define RANKING_B_FIELDS(FIELD)        \
    FIELD(int, objectId, ObjectId)     \
    FIELD(WorldRankingB, world, World) \
    FIELD(std::vector<int>, friends, Friends)
RECORD(RankingB, RANKING_B_FIELDS);

/// One line of a SchemeRankList.
#define RANK_USER_INFO_FIELDS(FIELD)       \
    FIELD(int, id, Id)                     \
    FIELD(std::string, nickname, Nickname) \
    FIELD(int, score, Score)               \
    FIELD(float, specialtyScore, SpecialtyScore)
RECORD(RankUserInfo, RANK_USER_INFO_FIELDS);

}  // namespace model

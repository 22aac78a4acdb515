#pragma once

#include "model/RankingRecords.h"
#include "model/runtime/Schema.h"

namespace model {

/// A free or story play as the client reports it. `professionScore` is the accuracy in percent, `evaluation` its grade
/// (0 to 6), `honour` the grade of the play (1 to 8, cleared above 1), `detail` the six judgement counts.
#define GAME_RESULT_FIELDS(FIELD)                  \
    FIELD(int, schemeId, SchemeId)                 \
    FIELD(int, multipleScore, MultipleScore)       \
    FIELD(float, professionScore, ProfessionScore) \
    FIELD(int, evaluation, Evaluation)             \
    FIELD(int, honour, Honour)                     \
    FIELD(bool, bAllCombo, BAllCombo)              \
    FIELD(bool, bHaveLife, BHaveLife)              \
    FIELD(bool, breakRecord, BreakRecord)          \
    FIELD(std::vector<int>, detail, Detail)        \
    FIELD(std::vector<int>, props, Props)
RECORD(GameResult, GAME_RESULT_FIELDS);

/// The player's best on one chart. Holding one means owning the chart; `honour` is 0 until it has been played.
#define SCHEME_SCORE_FIELDS(FIELD)                 \
    FIELD(int, schemeId, SchemeId)                 \
    FIELD(bool, unlockFlag, UnlockFlag)            \
    FIELD(int, multipleScore, MultipleScore)       \
    FIELD(float, professionScore, ProfessionScore) \
    FIELD(int, evaluation, Evaluation)             \
    FIELD(int, honour, Honour)
RECORD(SchemeScore, SCHEME_SCORE_FIELDS);

/// A result with what it earned. No request carries it.
#define SCHEME_RESULTS_FIELDS(FIELD)               \
    FIELD(int, schemeId, SchemeId)                 \
    FIELD(int, multipleScore, MultipleScore)       \
    FIELD(float, professionScore, ProfessionScore) \
    FIELD(int, evaluation, Evaluation)             \
    FIELD(int, honour, Honour)                     \
    FIELD(std::vector<int>, detail, Detail)        \
    FIELD(bool, breakRecord, BreakRecord)          \
    FIELD(int, gold, Gold)                         \
    FIELD(int, experience, Experience)
RECORD(SchemeResults, SCHEME_RESULTS_FIELDS);

/// The ranking of one chart. No request carries it.
#define SCHEME_RANK_LIST_FIELDS(FIELD) \
    FIELD(int, schemeId, SchemeId)     \
    FIELD(std::vector<RankUserInfo>, users, Users)
RECORD(SchemeRankList, SCHEME_RANK_LIST_FIELDS);

}  // namespace model

#pragma once

#include "model/ItemRecords.h"
#include "model/runtime/Schema.h"

namespace model {

/// The one reward bundle of the game. `musics`, `headImages` and `equips` hold ids.
#define AWARD_FIELDS(FIELD)                         \
    FIELD(int, gold, Gold)                          \
    FIELD(int, experience, Experience)              \
    FIELD(int, muscle, Muscle)                      \
    FIELD(int, brokenChart, BrokenChart)            \
    FIELD(std::vector<UserProp>, props, Props)      \
    FIELD(std::vector<int>, musics, Musics)         \
    FIELD(std::vector<int>, headImages, HeadImages) \
    FIELD(std::vector<int>, equips, Equips)         \
    FIELD(std::vector<Piece>, pieces, Pieces)
RECORD(Award, AWARD_FIELDS);

/// The server's answer to a submitted play: one award, or a base award and an additional one.
#define RICH_AWARD_FIELDS(FIELD)       \
    FIELD(int, evaluation, Evaluation) \
    FIELD(int, honour, Honour)         \
    FIELD(std::vector<Award>, awards, Awards)
RECORD(RichAward, RICH_AWARD_FIELDS);

/// The answer to a chest draw, one award a draw: `show` as drawn, `update` as granted once duplicates are converted.
#define LOTTERY_AWARD_FIELDS(FIELD)       \
    FIELD(std::vector<Award>, show, Show) \
    FIELD(std::vector<Award>, update, Update)
RECORD(LotteryAward, LOTTERY_AWARD_FIELDS);

/// The award of one day of the sign-in table (day 29 is for a full month) or of the first week.
#define LOGIN_AWARD_FIELDS(FIELD) \
    FIELD(int, day, Day)          \
    FIELD(Award, award, Award)
RECORD(LoginAward, LOGIN_AWARD_FIELDS);

/// The sign-in days claimed so far, ascending.
#define USER_LOGIN_AWARD_FIELDS(FIELD)     \
    FIELD(std::string, firstDay, FirstDay) \
    FIELD(std::vector<int>, receivedDays, ReceivedDays)
RECORD(UserLoginAward, USER_LOGIN_AWARD_FIELDS);

}  // namespace model

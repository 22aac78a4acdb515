#pragma once

#include "model/RewardRecords.h"
#include "model/runtime/Schema.h"

namespace model {

/// Charts played in a row. `massiveAward` is for the first clear, `normalAward` for later ones.
#define CHALLENG_GATE_FIELDS(FIELD)              \
    FIELD(int, gateNumber, GateNumber)           \
    FIELD(std::string, name, Name)               \
    FIELD(std::string, description, Description) \
    FIELD(std::vector<int>, schemes, Schemes)    \
    FIELD(std::string, buff, Buff)               \
    FIELD(Award, massiveAward, MassiveAward)     \
    FIELD(Award, normalAward, NormalAward)       \
    FIELD(Award, leastAward, LeastAward)         \
    FIELD(int, requiredLevel, RequiredLevel)
RECORD(ChallengGate, CHALLENG_GATE_FIELDS);

/// A chapter of the challenge mode, with up to ten gates.
#define CHALLENGE_FIELDS(FIELD)                  \
    FIELD(int, id, Id)                           \
    FIELD(std::string, name, Name)               \
    FIELD(std::string, description, Description) \
    FIELD(std::string, tag, Tag)                 \
    FIELD(int, requiRedLevel, RequiRedLevel)     \
    FIELD(std::vector<ChallengGate>, gates, Gates)
RECORD(Challenge, CHALLENGE_FIELDS);

/// A step of the story mode with the ids of the songs it offers.
#define STORY_GATE_FIELDS(FIELD)                 \
    FIELD(int, id, Id)                           \
    FIELD(std::string, name, Name)               \
    FIELD(std::string, description, Description) \
    FIELD(std::string, image, Image)             \
    FIELD(std::string, animation, Animation)     \
    FIELD(std::vector<int>, musics, Musics)
RECORD(StoryGate, STORY_GATE_FIELDS);

/// A timed event of one EActivityType. `massiveAward` is for the first finish, `leastAward` for later ones.
#define NORMAL_ACTIVITY_FIELDS(FIELD)            \
    FIELD(int, id, Id)                           \
    FIELD(int, type, Type)                       \
    FIELD(std::string, name, Name)               \
    FIELD(std::string, description, Description) \
    FIELD(std::vector<int>, schemes, Schemes)    \
    FIELD(Award, massiveAward, MassiveAward)     \
    FIELD(Award, leastAward, LeastAward)         \
    FIELD(std::string, startTime, StartTime)     \
    FIELD(std::string, endTime, EndTime)
RECORD(NormalActivity, NORMAL_ACTIVITY_FIELDS);

/// The player's result on one song of a story chapter; a `schemeId` of -1 means no chart.
#define USER_STORY_FIELDS(FIELD)               \
    FIELD(int, userId, UserId)                 \
    FIELD(int, storyGate, StoryGate)           \
    FIELD(int, schemeId, SchemeId)             \
    FIELD(int, score, Score)                   \
    FIELD(int, specialtyScore, SpecialtyScore) \
    FIELD(int, honor, Honor)
RECORD(UserStory, USER_STORY_FIELDS);

/// A gate with its chapter. No request carries it.
#define USER_CHALLENGE_GATE_FIELDS(FIELD) \
    FIELD(int, gate, Gate)                \
    FIELD(int, challengeId, ChallengeId)
RECORD(UserChallengeGate, USER_CHALLENGE_GATE_FIELDS);

/// The challenge attempts left. No request carries it.
#define USER_CHALLENGE_INFO_FIELDS(FIELD) FIELD(int, remainderCount, RemainderCount)
RECORD(UserChallengeInfo, USER_CHALLENGE_INFO_FIELDS);

}  // namespace model

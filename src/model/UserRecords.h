#pragma once

#include "model/ItemRecords.h"
#include "model/ResultRecords.h"
#include "model/RewardRecords.h"
#include "model/runtime/Schema.h"

namespace model {

/// How often a guide step has been completed. `id` is one letter followed by the number of the step.
#define GUIDE_POS_FIELDS(FIELD) \
    FIELD(std::string, id, Id)  \
    FIELD(int, count, Count)
RECORD(GuidePos, GUIDE_POS_FIELDS);

/// User ids: all friends, those the player has sent a gift, those whose gift waits, and those whose gift was received.
#define FRIENDS_FIELDS(FIELD)                       \
    FIELD(std::vector<int>, friends, Friends)       \
    FIELD(std::vector<int>, donates, Donates)       \
    FIELD(std::vector<int>, notReceive, NotReceive) \
    FIELD(std::vector<int>, received, Received)
RECORD(Friends, FRIENDS_FIELDS);

/// A player. `muscle` is the stamina, `isSuper` the month card, `currentEquip` one gear id per EquipCache::EquipType,
/// and `currentChallengeGate` the index of the last gate passed (see GateIndex.h). `recoveryTime` is in milliseconds:
/// from now in a reply, and on the wall clock once the player is logged in.
#define USER_FIELDS(FIELD)                                                    \
    FIELD(int, id, Id)                                                        \
    FIELD(std::string, nickname, Nickname)                                    \
    FIELD(int, level, Level)                                                  \
    FIELD(int, experience, Experience)                                        \
    FIELD(int, gold, Gold)                                                    \
    FIELD(int, brokenChart, BrokenChart)                                      \
    FIELD(int, muscle, Muscle)                                                \
    FIELD(float, power, Power)                                                \
    FIELD(int, currentHeadImage, CurrentHeadImage)                            \
    FIELD(int, currentStoryGate, CurrentStoryGate)                            \
    FIELD(std::vector<int>, currentEquip, CurrentEquip)                       \
    FIELD(int, currentChallengeGate, CurrentChallengeGate)                    \
    FIELD(float, totalReceipt, TotalReceipt)                                  \
    FIELD(int, vipLevel, VipLevel)                                            \
    FIELD(std::vector<int>, props, Props)                                     \
    FIELD(std::vector<HeadImageQuality>, headImages, HeadImages)              \
    FIELD(bool, isSuper, IsSuper)                                             \
    FIELD(std::string, superStartTime, SuperStartTime)                        \
    FIELD(std::string, superStopTime, SuperStopTime)                          \
    FIELD(bool, isReceiveSuperAward, IsReceiveSuperAward)                     \
    FIELD(std::string, lastLoginTime, LastLoginTime)                          \
    FIELD(std::string, lastLoginIp, LastLoginIp)                              \
    FIELD(std::vector<GuidePos>, noviceGuideRecord, NoviceGuideRecord)        \
    FIELD(std::int64_t, recoveryTime, RecoveryTime)                           \
    FIELD(bool, isTodayFirstLogin, IsTodayFirstLogin)                         \
    FIELD(UserLoginAward, loginAward, LoginAward)                             \
    FIELD(std::vector<UserHeadImage>, userHeadImages, UserHeadImages)         \
    FIELD(std::vector<int>, userEquipIds, UserEquipIds)                       \
    FIELD(std::vector<Piece>, userPieceRelations, UserPieceRelations)         \
    FIELD(std::vector<int>, userAlbums, UserAlbums)                           \
    FIELD(std::vector<SchemeScore>, userSchemeRelations, UserSchemeRelations) \
    FIELD(Friends, userFriends, UserFriends)                                  \
    FIELD(std::vector<UserProp>, userProps, UserProps)                        \
    FIELD(std::vector<int>, userGiftPackRelation, UserGiftPackRelation)       \
    FIELD(int, continuousLoginDays, ContinuousLoginDays)                      \
    FIELD(bool, isFirstWeekLogin, IsFirstWeekLogin)
RECORD(User, USER_FIELDS);

/// One login as the server returns it.
#define USER_INFO_FIELDS(FIELD)                \
    FIELD(std::string, token, Token)           \
    FIELD(std::string, deviceCode, DeviceCode) \
    FIELD(User, user, User)
RECORD(UserInfo, USER_INFO_FIELDS);

/// The stamina now, and the milliseconds until more is recovered.
#define RECOVERY_MUSCLE_DATA_FIELDS(FIELD)          \
    FIELD(std::int64_t, recoveryTime, RecoveryTime) \
    FIELD(int, muscle, Muscle)
RECORD(RecoveryMuscleData, RECOVERY_MUSCLE_DATA_FIELDS);

}  // namespace model

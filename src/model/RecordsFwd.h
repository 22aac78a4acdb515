/*
 * Keeps the one list of record types and forward-declares each of them, so that a header can name
 * a record without including its fields. Records.cpp runs the same list through another macro to
 * instantiate the Record template, so a name added here also needs a full definition that
 * Records.h reaches.
 */
#pragma once

/// Applies a macro to the name of every record type.
#define MODEL_RECORD_TYPES(TYPE) \
    TYPE(StudySchemes)           \
    TYPE(HeadImageQuality)       \
    TYPE(UserHeadImage)          \
    TYPE(User)                   \
    TYPE(UserInfo)               \
    TYPE(Scheme)                 \
    TYPE(Music)                  \
    TYPE(SchemeScore)            \
    TYPE(Award)                  \
    TYPE(LotteryAward)           \
    TYPE(NormalActivity)         \
    TYPE(StoryGate)              \
    TYPE(ChallengGate)           \
    TYPE(Challenge)              \
    TYPE(UserChallengeInfo)      \
    TYPE(Prop)                   \
    TYPE(UserProp)               \
    TYPE(Goods)                  \
    TYPE(RechargeItem)           \
    TYPE(UpgradeInfoDetial)      \
    TYPE(QualityEffect)          \
    TYPE(UnlockAndUpgradeInfo)   \
    TYPE(HeadImage)              \
    TYPE(Album)                  \
    TYPE(Equip)                  \
    TYPE(UserEquip)              \
    TYPE(RankUserInfo)           \
    TYPE(SchemeRankList)         \
    TYPE(UserStory)              \
    TYPE(SchemeResults)          \
    TYPE(Announcement)           \
    TYPE(Email)                  \
    TYPE(RankingItemA)           \
    TYPE(WorldRankingA)          \
    TYPE(RankingA)               \
    TYPE(WorldRankingB)          \
    TYPE(RankingB)               \
    TYPE(Friends)                \
    TYPE(Vip)                    \
    TYPE(Piece)                  \
    TYPE(LoginAward)             \
    TYPE(UserLoginAward)         \
    TYPE(RecoveryMuscleData)     \
    TYPE(UserChallengeGate)      \
    TYPE(GameResult)             \
    TYPE(Giftbag)                \
    TYPE(GuidePos)               \
    TYPE(RichAward)

namespace model {

// The semicolon is part of the macro because the list puts no separator between its entries:
// `TYPE(User)` becomes `class User;`. The types stay incomplete here, which is enough for
// references such as those in Pricing.h, but calling a getter needs the domain header.
#define MODEL_DECLARE_RECORD(Type) class Type;
MODEL_RECORD_TYPES(MODEL_DECLARE_RECORD)
#undef MODEL_DECLARE_RECORD

}  // namespace model

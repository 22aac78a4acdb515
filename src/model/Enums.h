#pragma once

// Meanings of the records' integer fields. They are plain enumerations, so they compare with the fields as they are.

/// `difficulty` of model::Scheme.
enum SchemeDifficulty : int {
    SchemeDifficulty_Easy = 0,
    SchemeDifficulty_Normal = 1,
    SchemeDifficulty_Hard = 2,
    SchemeDifficulty_Pro = 3,
};

/// `type` of model::Goods: the catalogue that its `productId` belongs to.
enum GoodsType : int {
    GoodsType_Recharge = 0,
    GoodsType_Album = 1,
    GoodsType_Scheme = 2,
    GoodsType_HeadImage = 3,
    GoodsType_Prop = 4,
    GoodsType_Equip = 5,
    GoodsType_GiftBag = 6,
};

/// `currencyType` of model::Goods: what the price is paid in.
enum CurrencyType : int {
    CurrencyType_Gold = 0,
    CurrencyType_BrokenChart = 1,
};

/// `currencyType` of model::RechargeItem: what a top-up offer gives.
enum RechargeWindowType : int {
    RechargeWindowType_Gold = 0,
    RechargeWindowType_BrokenChart = 1,
    RechargeWindowType_Muscle = 2,
};

/// `type` of model::NormalActivity: the tab that lists the event.
enum EActivityType : int {
    EActivityType_Daily = 1,
    EActivityType_Weekly = 2,
    EActivityType_Match = 3,
    EActivityType_Special = 4,
};
using ActivityType = EActivityType;

/// The first three boards are model::RankingB records, the last two model::RankingA.
enum RankingType : int {
    RankingType_Power = 0,
    RankingType_Level = 1,
    RankingType_Challenge = 2,
    RankingType_Collection = 3,
    RankingType_Scheme = 4,
    RankingType_ChallengeGate = 5,
};

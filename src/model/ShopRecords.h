#pragma once

#include "model/RewardRecords.h"
#include "model/runtime/Schema.h"

namespace model {

/// One thing on sale: `productId` is an id in the catalogue that `type` (a GoodsType) names, and `price` is in
/// `currencyType` (a CurrencyType).
#define GOODS_FIELDS(FIELD)                \
    FIELD(int, id, Id)                     \
    FIELD(int, type, Type)                 \
    FIELD(int, productId, ProductId)       \
    FIELD(int, currencyType, CurrencyType) \
    FIELD(int, price, Price)
RECORD(Goods, GOODS_FIELDS);

/// A top-up offer that gives `feedback` units of `currencyType` (a RechargeWindowType).
#define RECHARGE_ITEM_FIELDS(FIELD)        \
    FIELD(int, id, Id)                     \
    FIELD(std::string, name, Name)         \
    FIELD(int, currencyType, CurrencyType) \
    FIELD(int, feedback, Feedback)         \
    FIELD(std::string, tag, Tag)           \
    FIELD(std::string, description, Description)
RECORD(RechargeItem, RECHARGE_ITEM_FIELDS);

/// A VIP tier, reached when the top-up total comes to `require`.
#define VIP_FIELDS(FIELD)                        \
    FIELD(int, id, Id)                           \
    FIELD(std::string, name, Name)               \
    FIELD(std::string, description, Description) \
    FIELD(int, require, Require)                 \
    FIELD(Award, award, Award)
RECORD(Vip, VIP_FIELDS);

/// A gift pack of the shop.
#define GIFTBAG_FIELDS(FIELD)      \
    FIELD(int, id, Id)             \
    FIELD(std::string, name, Name) \
    FIELD(std::string, tag, Tag)   \
    FIELD(int, type, Type)         \
    FIELD(Award, award, Award)     \
    FIELD(std::string, description, Description)
RECORD(Giftbag, GIFTBAG_FIELDS);

}  // namespace model

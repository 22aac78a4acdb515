/*
 * Works out what a purchase takes from a user, with the month card discount applied to the goods
 * types that qualify.
 */
#include "model/Pricing.h"

#include "model/Enums.h"
#include "model/ShopRecords.h"
#include "model/UserRecords.h"

namespace model {

bool isDiscountable(const Goods& goods) {
    const int type = goods.getType();
    return type == GoodsType_Album || type == GoodsType_Scheme || type == GoodsType_HeadImage ||
           type == GoodsType_Equip;
}

int chargedPrice(const Goods& goods, const User& user) {
    constexpr std::int64_t kMonthCardPercent = 80;
    if (!user.getIsSuper() || !isDiscountable(goods)) {
        return goods.getPrice();
    }
    // The 64-bit percentage keeps the product from overflowing int, and adding 50 rounds: 32 gives
    // 2610 / 100 = 26.
    return static_cast<int>((goods.getPrice() * kMonthCardPercent + 50) / 100);
}

int gateUnlockPrice(const User& user) {
    constexpr int kPrice = 150;
    constexpr int kMonthCardPrice = 120;
    return user.getIsSuper() ? kMonthCardPrice : kPrice;
}

}  // namespace model

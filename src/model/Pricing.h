#pragma once

#include "model/RecordsFwd.h"

namespace model {

/// What a holder of the month card may claim once a day.
inline constexpr int kMonthCardDailyGold = 188;

/// Whether the month card lowers the price: it does for albums, charts, head images and equipment.
bool isDiscountable(const Goods& goods);

/// What a purchase takes from the user. Holders of the month card pay 80 % of a discountable price, rounded half up.
int chargedPrice(const Goods& goods, const User& user);

/// The gems for which the next challenge gate counts as passed.
int gateUnlockPrice(const User& user);

}  // namespace model

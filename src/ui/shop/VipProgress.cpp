/*
 * Works out how far a player is from the next VIP level.
 */
#include "ui/shop/VipProgress.h"

#include <algorithm>

#include "model/ShopRecords.h"
#include "ui/rules/WholeNumbers.h"

namespace {

constexpr int kHighestBadge = 10;
constexpr int kFullPercent = 99;

}  // namespace

VipProgress vipProgressOf(int vipLevel, float totalReceipt, const std::vector<model::Vip>& levels) {
    std::vector<int> requirements(levels.size());
    std::ranges::transform(levels, requirements.begin(), &model::Vip::getRequire);
    std::ranges::sort(requirements);

    const int level = std::max(vipLevel, 0);
    VipProgress progress{.badge = std::min(level, kHighestBadge), .percent = kFullPercent};
    if (level >= std::ssize(requirements)) {
        return progress;
    }
    // Sorted, the requirement for level n + 1 sits at index n. At level 2 of {10, 50, 100} with a
    // receipt of 75, the next level is 3, 25 is missing and the percentage is 75.
    const double required = requirements[level];
    const double total = wholePart(totalReceipt);
    progress.nextLevel = level + 1;
    progress.missingReceipt = std::max(wholePart(required - total), 0);
    // A requirement of 0 would divide by zero, so it keeps the full 99.
    if (required > 0) {
        progress.percent = std::clamp(wholePart(total * 100 / required), 0, kFullPercent);
    }
    return progress;
}

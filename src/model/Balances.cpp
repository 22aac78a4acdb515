/*
 * Changes a user's balances through one saturating sum, so a result beyond the range of int stays
 * at the limit instead of wrapping.
 */
#include "model/Balances.h"

#include <algorithm>
#include <limits>

#include "model/RewardRecords.h"
#include "model/UserRecords.h"

namespace model {

int clampedSum(std::int64_t amount, std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    // The sum is formed in 64 bits and narrowed only after the clamp: 2147483647 plus 5 stays
    // 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(amount + change, Limits::min(), Limits::max()));
}

void addGold(User& user, std::int64_t change) {
    user.setGold(clampedSum(user.getGold(), change));
}

void addBrokenChart(User& user, std::int64_t change) {
    user.setBrokenChart(clampedSum(user.getBrokenChart(), change));
}

void addMuscle(User& user, std::int64_t change) {
    user.setMuscle(clampedSum(user.getMuscle(), change));
}

void addAmounts(User& user, const Award& award) {
    addGold(user, std::max(award.getGold(), 0));
    addBrokenChart(user, std::max(award.getBrokenChart(), 0));
    addMuscle(user, std::max(award.getMuscle(), 0));
}

void expectRecovery(User& user, std::int64_t nowMs, std::int64_t delayMs) {
    // The delay is cut to what still fits above `nowMs`, which must not be negative, or the
    // subtraction itself would overflow.
    user.setRecoveryTime(nowMs + std::min(delayMs, std::numeric_limits<std::int64_t>::max() - nowMs));
}

}  // namespace model

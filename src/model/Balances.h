#pragma once

#include <cstdint>

#include "model/RecordsFwd.h"

// Amounts come from servers and downloaded catalogues, so every sum stops at the limits of an int.
namespace model {

int clampedSum(std::int64_t amount, std::int64_t change);

/// A price is a negative change.
void addGold(User& user, std::int64_t change);
void addBrokenChart(User& user, std::int64_t change);
void addMuscle(User& user, std::int64_t change);

/// Adds the award's gold, `brokenChart` and stamina. An award never takes anything away.
void addAmounts(User& user, const Award& award);

/// Turns a reply's "stamina returns in so many milliseconds" into the user's `recoveryTime` on the wall clock.
void expectRecovery(User& user, std::int64_t nowMs, std::int64_t delayMs);

}  // namespace model

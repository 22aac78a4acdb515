#pragma once

#include <cstdint>
#include <string>

#include "model/RecordsFwd.h"

/// What comes with time: stamina, and the awards of a new day.
namespace server {

struct Catalogues;
struct Player;

/// Days since 1970, in UTC.
std::int64_t dayOf(std::int64_t timeMs);
/// As in "2030-01-31".
std::string dateText(std::int64_t timeMs);

/// Adds the stamina that has come due and sets the record's `recoveryTime`, which is always positive. The beat goes on
/// at full stamina, so that the time the client holds stays right when it spends some.
void recoverStamina(Player& player, std::int64_t nowMs);

/// Credits what a day's first login brings. Returns the record to answer with, which lacks the first-week award of
/// days 1 to 6, because the client adds that one itself.
model::User bookLogin(Player& player, std::int64_t nowMs, const Catalogues& catalogues);

/// Buys a missed day of the sign-in month.
void signMissedDay(Player& player, int day, const Catalogues& catalogues);

}  // namespace server

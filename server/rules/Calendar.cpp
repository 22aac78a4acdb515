/*
 * Turns elapsed time into stamina and into the awards of a day's first login. Stamina runs on one
 * stored due time, which moves on by whole intervals. Sign-ins count days from `signInStartDay`
 * and keep the received days sorted, and both today's sign-in and a bought day go through the same
 * signing step. `bookLogin` moves `lastLoginDay` on, so a second login on the same day brings
 * nothing more.
 */
#include "server/rules/Calendar.h"

#include <array>
#include <ctime>

#include "model/Enums.h"
#include "server/Lists.h"
#include "server/Player.h"
#include "server/catalogue/Catalogues.h"
#include "server/rules/Belongings.h"

namespace server {
namespace {

constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kDayMs = kMinuteMs * 60 * 24;
constexpr std::int64_t kStaminaIntervalMs = 3 * kMinuteMs;
/// Time alone fills stamina no further; awards and gifts do.
constexpr std::int64_t kFullStamina = 10;

constexpr int kSignInDays = 28;
// The award for a full month is looked up as day 29 of the daily awards.
constexpr int kFullMonthAwardDay = kSignInDays + 1;
constexpr int kMissedDayPrice = 2;
constexpr int kFirstWeekDays = 7;

// A day without an entry grants nothing.
void grantDay(Player& player, const ById<model::LoginAward>& awards, int day, const Catalogues& catalogues) {
    if (const auto found = awards.find(day); found != awards.end()) {
        grant(player, found->second.getAward(), catalogues);
    }
}

void sign(Player& player, int day, const Catalogues& catalogues) {
    auto& days = player.user.getLoginAwardMutable().getReceivedDaysMutable();
    // Inserted in order, because `signMissedDay` takes the last entry for the latest day signed.
    days.insert(std::lower_bound(days.begin(), days.end(), day), day);
    grantDay(player, catalogues.dailyAwards, day, catalogues);
    // Counts the days, so a bought day can complete the month too.
    if (days.size() == kSignInDays) {
        grantDay(player, catalogues.dailyAwards, kFullMonthAwardDay, catalogues);
    }
}

void signToday(Player& player, std::int64_t today, const Catalogues& catalogues) {
    // With a start on day 100, a login on day 127 signs day 28, and one on day 128 starts a new
    // month at day 1.
    if (today - player.signInStartDay >= kSignInDays) {
        player.signInStartDay = today;
        player.user.getLoginAwardMutable().setReceivedDays({});
    }
    sign(player, static_cast<int>(today - player.signInStartDay) + 1, catalogues);
}

}  // namespace

std::int64_t dayOf(std::int64_t timeMs) {
    return timeMs / kDayMs;
}

std::string dateText(std::int64_t timeMs) {
    const std::time_t seconds = timeMs / 1000;
    std::tm date{};
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d", gmtime_r(&seconds, &date));
    return text.data();
}

void recoverStamina(Player& player, std::int64_t nowMs) {
    // Should the clock have been set back, the wait is still no longer than one interval.
    player.staminaDueMs = std::min(player.staminaDueMs, nowMs + kStaminaIntervalMs);
    if (nowMs >= player.staminaDueMs) {
        // Seven minutes past the due time make 7 / 3 + 1 = 3 beats; the next is then due in two
        // minutes.
        const std::int64_t beats = (nowMs - player.staminaDueMs) / kStaminaIntervalMs + 1;
        // Stamina above 10, as from a gift, leaves no room but is not cut down.
        const std::int64_t room = std::max<std::int64_t>(kFullStamina - player.user.getMuscle(), 0);
        player.user.getMuscleMutable() += static_cast<int>(std::min(beats, room));
        player.staminaDueMs += beats * kStaminaIntervalMs;
    }
    player.user.setRecoveryTime(player.staminaDueMs - nowMs);
}

model::User bookLogin(Player& player, std::int64_t nowMs, const Catalogues& catalogues) {
    model::User& user = player.user;
    const std::int64_t today = dayOf(nowMs);
    user.setIsTodayFirstLogin(today > player.lastLoginDay);
    if (!user.getIsTodayFirstLogin()) {
        return user;
    }
    player.lastLoginDay = today;
    user.setIsReceiveSuperAward(false);
    user.getUserFriendsMutable().setDonates({}).setReceived({});
    signToday(player, today, catalogues);

    user.setIsFirstWeekLogin(user.getContinuousLoginDays() < kFirstWeekDays);
    if (!user.getIsFirstWeekLogin()) {
        return user;
    }
    const int day = ++user.getContinuousLoginDaysMutable();
    // Copied after the sign-in award and the new day count, but before the first-week award.
    const model::User withoutAward = user;
    grantDay(player, catalogues.firstWeekAwards, day, catalogues);
    return day == kFirstWeekDays ? user : withoutAward;
}

void signMissedDay(Player& player, int day, const Catalogues& catalogues) {
    const auto& days = player.user.getLoginAward().getReceivedDays();
    require(!contains(days, day), Status::AlreadyClaimed);
    // With days 1, 2 and 5 signed, 3 and 4 can be bought, but 6 cannot.
    require(day >= 1 && !days.empty() && day < days.back(), Status::NothingToClaim);
    // Paid first, so that a refused payment leaves the day unsigned.
    pay(player.user, CurrencyType_BrokenChart, kMissedDayPrice);
    sign(player, day, catalogues);
}

}  // namespace server

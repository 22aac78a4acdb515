/*
 * Checks that stamina stays untouched while the recovery time lies ahead, and that the server's
 * value and a later recovery time arrive once it has passed.
 */
#include "support/GameTest.h"
#include "support/Logins.h"

namespace {

using StaminaCheck = support::GameTest;

TEST_F(StaminaCheck, AsksTheServerOnlyOnceTheRecoveryTimeHasPassed) {
    constexpr int kCheckSeconds = 5;
    constexpr std::int64_t kCheckMs = 5000;
    logInAsSamplePlayer(*this);
    // The planted -1 differs from the saved value, so its return shows that a reply was taken.
    const int serversStamina = std::exchange(user().getMuscleMutable(), -1);

    user().setRecoveryTime(RGame::getCurrentTimeInMs() + kCheckMs);
    step(kCheckSeconds);
    advance(kCheckSeconds - 1);
    EXPECT_EQ(user().getMuscle(), -1);
    advance(2);
    EXPECT_EQ(user().getMuscle(), serversStamina);
    EXPECT_GT(user().getRecoveryTime(), RGame::getCurrentTimeInMs());
}

}  // namespace

/*
 * Checks how the hub's user bar shortens numbers and how it takes on changes of the player's data.
 */
#include "scenes/hub/UserInfoDisplay.h"
#include "support/GameTest.h"
#include "support/Logins.h"
#include "support/steps/HubSteps.h"

namespace {

using namespace support;
using UserBar = GameTest;

TEST(UserBarNumbers, LargeOnesAreShortened) {
    // From 9999 on, the thousands are cut and not rounded: 998999 gives 998K+. The text stops
    // growing at 999K+, even for two thousand million.
    const std::map<int, std::string> texts = {
        {0, "0"}, {9998, "9998"}, {9999, "9K+"}, {998999, "998K+"}, {999998, "999K+"}, {2000000000, "999K+"},
    };
    for (const auto& [value, text] : texts) {
        EXPECT_EQ(UserInfoDisplay::numberFormat(value), text);
    }
}

TEST_F(UserBar, ShowsThePlayerAndFollowsHimWhenAsked) {
    logInAsSamplePlayer(*this);
    EXPECT_EQ(textOf("username"), "Aster");
    EXPECT_TRUE(isShown("panel_show_userdetail/image_notice"));

    user().setGold(12345).setMuscle(7).setBrokenChart(88).setLevel(13);
    // The bar is refreshed on request after the setters; 12345 gold then reads 12K+.
    game().updateUserInfoDisplay();
    step();
    EXPECT_EQ(textOf("jinbi_number"), "12K+");
    EXPECT_EQ(textOf("tili_number"), "7");
    EXPECT_EQ(textOf("canpu_number"), "88");
    EXPECT_EQ(textOf("lv"), "Lv. 13");
    screenshot("user_bar");
}

}  // namespace

/*
 * Checks the progress towards the next VIP level, first as a plain calculation and then as the
 * shop's header and VIP window show it.
 */
#include <limits>

#include "engine/widgets/LoadingBar.h"
#include "model/ShopRecords.h"
#include "support/GameTest.h"
#include "support/Logins.h"
#include "support/steps/HubSteps.h"
#include "ui/shop/VipProgress.h"

using namespace support;
using testing::SizeIs;

using Vip = GameTest;

TEST(VipProgress, FollowsTheNextRequirementAndSurvivesOddValues) {
    struct Case {
        int level;
        float receipt;
        std::vector<int> requirements;
        VipProgress expected;
    };
    // Requirements are sorted first, so level 1 looks at 50 in the opening case. The receipt loses
    // its fraction: 30 of 50 leaves 20 points and gives 60 percent. Levels are held between 0 and
    // 10, a next level of 0 means there is none, and the percentage stops at 99. A requirement of
    // 0 must not cause a division by it.
    const std::vector<Case> cases = {
        {1, 30.5F, {100, 10, 50}, {1, 2, 20, 60}},
        {1, 70, {10, 50, 100}, {1, 2, 0, 99}},
        {3, 500, {10, 50, 100}, {3, 0, 0, 99}},
        {14, 0, {}, {10, 0, 0, 99}},
        {-2, 5, {10}, {0, 1, 5, 50}},
        {0, 0, {0}, {0, 1, 0, 99}},
        {0, std::numeric_limits<float>::max(), {10}, {0, 1, 0, 99}},
    };
    for (const Case& each : cases) {
        std::vector<model::Vip> levels;
        for (const int requirement : each.requirements) {
            levels.emplace_back().setRequire(requirement);
        }
        EXPECT_EQ(vipProgressOf(each.level, each.receipt, levels), each.expected) << &each - cases.data();
    }
}

TEST_F(Vip, TheHeaderFollowsTheReceiptAndTheWindowLocksWhatIsNotReached) {
    logInAsSamplePlayer(*this);
    tapShopButton(*this);
    EXPECT_EQ(textOf("text_vip"), "Points needed for VIP 4: 9");
    // 27.9 counts as 27 of 30, hence 3 points and 90 percent. A single step has to refresh the
    // header without reopening the shop.
    user().setTotalReceipt(27.9F);
    step();
    EXPECT_EQ(textOf("text_vip"), "Points needed for VIP 4: 3");
    EXPECT_EQ(find<engine::LoadingBar>("vip_percent")->getPercent(), 90);

    // The second opening shows that closing leaves no rows behind: there must be ten again, not
    // twenty.
    for (int opening = 0; opening < 2; ++opening) {
        tapAndSettle("button_vip");
        EXPECT_THAT(findAll("vip_exp"), SizeIs(10));
        EXPECT_THAT(findAll("vip_exp/lock"), SizeIs(7));
        EXPECT_THAT(findAll("vip_exp/equip_2"), SizeIs(8));
        screenshot("shop_vip");
        tapAndSettle("vip_background/button_close");
        EXPECT_FALSE(isShown("vipbackground"));
        EXPECT_TRUE(isShown("panel_propbase")) << "the shelf under the window comes back";
    }
}

/*
 * Puts the reward window over the sample player's scene and checks how it lays out items, picks
 * what to display and shortens names. The fixture logs in and adds one window, which the tests
 * fill repeatedly, so a call also has to clear away what the one before it displayed.
 */
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "support/ClientTest.h"
#include "support/Logins.h"
#include "ui/hub/RLayerReward.h"

namespace {

using namespace support;
using model::Award;

class RewardWindow : public ClientTest {
protected:
    void SetUp() override {
        logInAsSamplePlayer(*this);
        window = RLayerReward::create();
        scene()->addChild(window);
    }
    void showGold(std::size_t count) { window->showReward(std::vector(count, Award().setGold(5)), false); }
    // Items count from 1, and the position is relative to the parent node, which suits comparisons
    // within the window.
    static engine::Vec2 place(int item) { return find("decadebg/itemback" + std::to_string(item))->getPosition(); }

    engine::Ref<RLayerReward> window;
};

TEST_F(RewardWindow, SpreadsShortRowsAndShowsTenAtMost) {
    showGold(12);
    const engine::Vec2 first = place(1);
    // Places 1 and 5 are the ends of a full row, and place 10 lies in the lower one.
    const float width = place(5).x - first.x;
    const float lowerY = place(10).y;

    showGold(3);
    // A short row of n items puts item k at k/(n + 1) of the width. Three items stand at 1/4, 2/4
    // and 3/4, halfway between the two rows.
    EXPECT_FLOAT_EQ(place(1).x, first.x + width / 4);
    EXPECT_FLOAT_EQ(place(3).x, first.x + width * 3 / 4);
    EXPECT_FLOAT_EQ(place(3).y, (first.y + lowerY) / 2);
    EXPECT_FALSE(isShown("itemback4"));

    showGold(7);
    // Seven items fill the upper row with five, and the other two stand at 1/3 and 2/3 of the
    // lower one.
    EXPECT_EQ(place(1), first);
    EXPECT_FLOAT_EQ(place(6).x, first.x + width / 3);
    EXPECT_FLOAT_EQ(place(7).x, first.x + width * 2 / 3);
    EXPECT_FLOAT_EQ(place(7).y, lowerY);
    EXPECT_FALSE(isShown("itemback8"));
}

TEST_F(RewardWindow, ASingleAwardShowsItsFirstPart) {
    const std::vector props{model::UserProp().setId(1).setCount(2)};
    window->showReward(Award().setGold(50).setProps(props), false);
    settle();
    EXPECT_EQ(textOf("nametext"), "Gold");
    EXPECT_EQ(textOf("singlebg/number"), "X50");
    EXPECT_FALSE(isShown("detail"));
    EXPECT_FALSE(isShown("share"));
    // 568 is half of the 1136 units of screen width, so a window without details or share button
    // is centred.
    EXPECT_FLOAT_EQ(centerOf("itemback1").x, 568);
    EXPECT_FLOAT_EQ(centerOf("sure").x, 568);
    screenshot("reward_gold");

    window->showReward(Award().setProps(props), true);
    EXPECT_EQ(textOf("nametext"), "Clover");
    EXPECT_NE(textOf("detail"), "");
    EXPECT_LT(centerOf("itemback1").x, 568);
    EXPECT_GT(centerOf("sure").x, centerOf("share").x);
    screenshot("reward_single");
}

TEST_F(RewardWindow, CutsLongNamesBetweenCharacters) {
    // Five characters keep the first three, while four stay whole. The cut ends on a whole
    // character both after 9 bytes of UTF-8 (月光小) and, behind a one-byte letter, after 7 (a月光).
    const std::map<std::string, std::string> names = {
        {"月光小精灵", "月光小..."}, {"月光精灵", "月光精灵"}, {"a月光小精灵", "a月光..."}};
    for (const auto& [name, shown] : names) {
        game().getGameCache()->getHeadImageCache()->getHeadImageById(3)->setName(name);
        window->showReward(Award().setHeadImages({3}), false);
        EXPECT_EQ(textOf("nametext"), shown);
        EXPECT_FALSE(isShown("singlebg/number"));
    }
}

}  // namespace

/*
 * Opens the modes from the hub and checks where the back button leads. Each test starts logged in
 * through SetUp, moves with the shared step helpers and compares the current scene's model with
 * the expected one. The return scene of the user home is kept in the footprint, which one test
 * overwrites. An open shop takes the back tap before the scene does.
 */
#include "engine/widgets/PageView.h"
#include "net/stores/Footprint.h"
#include "net/stores/GameCache.h"
#include "support/GameTest.h"
#include "support/Logins.h"
#include "support/steps/HubSteps.h"
#include "ui/shop/RShop.h"

namespace {

using namespace support;

class Navigation : public GameTest {
protected:
    void SetUp() override { logInAsSamplePlayer(*this); }

    RScene::EScene where() const { return scene()->getSceneModel(); }
    // Looks through the direct children of the background node for a visible RShop, so a shop that
    // is present but hidden counts as closed.
    bool isShopShown() const {
        const auto isShownShop = [](engine::Node* node) { return dynamic_cast<RShop*>(node) && node->isVisible(); };
        return std::ranges::any_of(scene()->find("Scene/background")->getChildren(), isShownShop);
    }
};

TEST_F(Navigation, EachPageOpensItsModeAndBackReturnsToThatPage) {
    for (const RScene::EScene mode : {RScene::EScene_ChallengeChapter, RScene::EScene_ActivityMode,
                                      RScene::EScene_UserHome, RScene::EScene_FreeMode, RScene::EScene_StoryMode}) {
        turnHubTo(*this, mode);
        // Read after the hub is turned and before the mode opens, since this is the page that back
        // has to restore.
        const int page = find<engine::PageView>("pageview_select_mode")->getCurrentPageIndex();
        enterMode(*this, mode);
        ASSERT_EQ(where(), mode);
        tapBack(*this);
        ASSERT_EQ(where(), RScene::EScene_Main);
        EXPECT_EQ(find<engine::PageView>("pageview_select_mode")->getCurrentPageIndex(), page);
    }
}

TEST_F(Navigation, BetweenChaptersTheStoryPageLeadsToTheTale) {
    user().setCurrentStoryGate(5);
    goToScene(RScene::EScene_Main);
    enterMode(*this, RScene::EScene_BeforeStory);
    EXPECT_EQ(where(), RScene::EScene_BeforeStory);
}

TEST_F(Navigation, TheUserHomeReturnsToWhereItWasEnteredButNeverToAResult) {
    goToScene(RScene::EScene_FreeMode);
    settle();
    enterUserHome(*this);
    ASSERT_EQ(where(), RScene::EScene_UserHome);
    tap("panel_show_userdetail");
    EXPECT_FALSE(game().isTurningScene());
    tapBack(*this);
    EXPECT_EQ(where(), RScene::EScene_FreeMode);

    enterUserHome(*this);
    // Set after the home is entered and just before back is tapped, so that the result scene is
    // the stored target and the hub has to replace it.
    game().getGameCache()->getFootprint()->homeReturnScene = RScene::EScene_ScoreMark;
    tapBack(*this);
    EXPECT_EQ(where(), RScene::EScene_Main);
}

TEST_F(Navigation, BackClosesAnOpenShopBeforeItLeavesTheScene) {
    for (const RScene::EScene id : {RScene::EScene_UserHome, RScene::EScene_FreeMode}) {
        goToScene(id);
        settle();
        // The second visit shows that a closed shop can be opened again in the scene that back
        // left behind.
        for (int visit = 0; visit < 2; ++visit) {
            const engine::Ref<RScene> before = scene();
            tapShopButton(*this);
            EXPECT_TRUE(isShopShown());
            tapBack(*this);
            EXPECT_FALSE(isShopShown());
            EXPECT_EQ(where(), id);
            EXPECT_EQ(before == scene(), id == RScene::EScene_UserHome) << "only a song list is made anew";
        }
        tapBack(*this);
        EXPECT_EQ(where(), RScene::EScene_Main);
    }
}

}  // namespace

/*
 * Walks through the main hub as a player would, from login over the start-up panels and the guide
 * to the mode carousel. The tests log in, tap widgets by name and let the screen settle before
 * they look at it, because panels, guide and pages come in over several frames. Several tests
 * change a stored value and enter the hub again, since that is when it is read. Screenshots are
 * taken along the way at the states worth looking at.
 */
#include <set>

#include "engine/Director.h"
#include "engine/Window.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PageView.h"
#include "net/client/RemoterServers.h"
#include "net/stores/Footprint.h"
#include "net/stores/GameCache.h"
#include "support/GameTest.h"
#include "support/Logins.h"
#include "support/steps/HubSteps.h"
#include "ui/guide/RUIComGuide.h"

namespace {

using namespace support;

class MainHub : public GameTest {
protected:
    static std::string currentPage() {
        return find<engine::PageView>("pageview_select_mode")->getCurrentPage()->getName();
    }
    // Completes the dialogue's text before comparing, so a line that is still being written out is
    // found as well. The call therefore changes what is on the screen.
    bool guideSays(MultiLanguage::EDescriptionType text) {
        game().getRUIComGuide()->showAllDialog();
        return showsText(game().getLanguageDes(text));
    }
    // Taps the middle of the 1136 by 640 layout, which moves the guide on by one step.
    void tapGuide() {
        tapAt({568, 320});
        settle();
    }
};

TEST_F(MainHub, AFirstLoginMeetsThePanelsInTurnAndThenTheGuide) {
    logInAsNewPlayer(*this, Guide::Fresh, kNewPlayerNickname, StartPanels::Open);
    const RUIComGuide* guide = game().getRUIComGuide();
    advance(1);
    tapAndSettle("sure");
    screenshot("first_week");
    // The panels come one at a time: the sign panel must stay away until the login award has been
    // closed.
    EXPECT_FALSE(isShown("panel_sign"));
    tapAndSettle("panel_login_award/button_close");

    // This is the button of the next panel, which takes a while to appear after the award has
    // closed.
    waitFor("sure");
    settle();
    tapAndSettle("sure");
    EXPECT_FALSE(isShown("closebtn"));
    tapAndSettle("panel_sign/button_close");

    // The guide waits for the last start-up panel and begins once that is closed.
    EXPECT_FALSE(guide->isRunning());
    tapAndSettle("closebtn");
    EXPECT_TRUE(guideSays(MultiLanguage::EDescriptionType_GuideHint_1));
    screenshot("hub_guide");
    tapGuide();
    EXPECT_TRUE(isShown("panel_tiaozhan/GuideCircle"));
    dismissGuide(*this);
    screenshot("hub_new_player");
    EXPECT_EQ(currentPage(), "panel_tiaozhan");
    EXPECT_FALSE(isShown("panel_ziyou"));

    // Entering the hub a second time must bring back neither the panels nor the guide.
    goToScene(RScene::EScene_Main);
    settle();
    EXPECT_FALSE(isShown("closebtn"));
    EXPECT_FALSE(guide->isRunning());
    expectClientMatchesServer(*this);
}

// The check for mail starts with the first start-up panel and does not wait for the last.
TEST_F(MainHub, AnUnreadMailCallsTheGuideOverTheStartPanels) {
    logInAsNewPlayer(*this, Guide::Fresh, kNewPlayerNickname, StartPanels::Open);
    // Fetches the mails while the award panel is still open; the guide then starts on top of it
    // with its usual first step.
    game().getRemoteServers()->getMailsFromServer({});
    advance(1);
    EXPECT_TRUE(isShown("panel_login_award"));
    EXPECT_TRUE(guideSays(MultiLanguage::EDescriptionType_GuideHint_1));
    screenshot("hub_guide_over_panels");
    tapGuide();
    // The next step is a different one from that of a login without waiting panels, where the
    // challenge page is circled.
    EXPECT_TRUE(guideSays(MultiLanguage::EDescriptionType_GuideHint_38));
    dismissGuide(*this);

    closeStartPanels(*this);
    EXPECT_FALSE(game().getRUIComGuide()->isRunning()) << "each step was told once";
    expectClientMatchesServer(*this);
}

TEST_F(MainHub, TheGuidePresentsFreePlayOnceItHasOpened) {
    logInAsNewPlayer(*this, Guide::Fresh);
    dismissGuide(*this);
    // Raises the story progress after the first steps of the guide are done, so that what follows
    // comes from free play alone. The hub is entered again to take notice of it.
    user().setCurrentStoryGate(2);
    goToScene(RScene::EScene_Main);
    settle();

    EXPECT_TRUE(guideSays(MultiLanguage::EDescriptionType_GuideHint_14));
    EXPECT_EQ(currentPage(), "panel_ziyou");
    EXPECT_TRUE(isShown("panel_ziyou/GuideCircle"));
    tapGuide();
    EXPECT_TRUE(guideSays(MultiLanguage::EDescriptionType_GuideHint_40));
    tapGuide();
    EXPECT_FALSE(game().getRUIComGuide()->isRunning());
}

TEST_F(MainHub, OpensAtTheModeEnteredLastAndIgnoresTapsOnSidePages) {
    logInAsSamplePlayer(*this);
    screenshot("hub");
    // This card stands beside the current one, and a tap on it must not start its mode.
    tap("panel_juqing/image");
    EXPECT_FALSE(game().isTurningScene());

    // Maps the scene entered last to the page the hub must open at. Appreciate shares the page of
    // free play.
    const std::map<int, std::string> pages = {
        {RScene::EScene_FreeMode, "panel_ziyou"},       {RScene::EScene_BeforeStory, "panel_juqing"},
        {RScene::EScene_ActivityMode, "panel_huodong"}, {RScene::EScene_UserHome, "panel_gerenxiaowu"},
        {RScene::EScene_Appreciate, "panel_ziyou"},
    };
    for (const auto& [lastMode, page] : pages) {
        game().getGameCache()->getFootprint()->lastModeScene = lastMode;
        goToScene(RScene::EScene_Main);
        EXPECT_EQ(currentPage(), page);
        screenshot("hub_" + page);
    }
}

TEST_F(MainHub, ASwipeTurnsTheCarouselByOneCard) {
    logInAsSamplePlayer(*this);
    ASSERT_EQ(currentPage(), "panel_tiaozhan");
    const engine::Vec2 middle = centerOf("pageview_select_mode");
    // The rest before letting go takes the speed out of a swipe, so that distance alone decides.
    // The calls build on each other: each starts from the page the one before ended at.
    const auto swipe = [&](float distance, float seconds, float restSeconds = 0) {
        drag(middle, middle + engine::Vec2(distance, 0), seconds, restSeconds);
        settle();
        return currentPage();
    };
    // 170 pixels in a window of 1704 by 960.
    EXPECT_EQ(swipe(-115, 0.8F, 0.3F), "panel_huodong");
    screenshot("hub_swiped");
    // A long and very fast swipe still turns a single card, back to the page before.
    EXPECT_EQ(swipe(450, 0.15F), "panel_tiaozhan");
    EXPECT_EQ(swipe(430, 0.6F), "panel_juqing");
    // Too short at rest, so the carousel springs back to the same card.
    EXPECT_EQ(swipe(-60, 0.6F, 0.3F), "panel_juqing");
}

TEST_F(MainHub, TheWornPortraitSpeaksItsThreeLinesInTurn) {
    logInAsSamplePlayer(*this);
    EXPECT_EQ(find<engine::ImageView>("xianling")->getPictureName(), "guide/headimage_merolind.png");
    std::set<std::string> lines;
    // The text is read before each tap, so four rounds see the first line, two more and then a
    // repeat, which the set swallows. A fourth line would make the set too large.
    for (int taps = 0; taps < 4; ++taps) {
        lines.insert(textOf("desc_label"));
        tap("xianling");
    }
    EXPECT_THAT(lines, testing::UnorderedElementsAre(
                           game().getLanguageDes(MultiLanguage::EDescriptionType_Merolind_SceneMain_1),
                           game().getLanguageDes(MultiLanguage::EDescriptionType_Merolind_SceneMain_2),
                           game().getLanguageDes(MultiLanguage::EDescriptionType_Merolind_SceneMain_3)));
}

TEST_F(MainHub, AnUnusableVersionFileShowsNoVersion) {
    logInAsSamplePlayer(*this);
    // Makes sure that a version is shown at first, or the empty text at the end would prove
    // nothing.
    EXPECT_NE(textOf("background/version"), "");
    // An array that is never closed, so the file exists but cannot be parsed.
    assets().write("Config/version.json", "[");
    goToScene(RScene::EScene_Main);
    EXPECT_EQ(textOf("background/version"), "");
}

TEST_F(MainHub, KeepsItsShapesOnASquarerScreen) {
    start({.framePixels = {1024, 768}});
    logInAsSamplePlayer(*this);
    screenshot("hub_4_3");
    tapAndSettle("button_baoxiang");
    // The screen is 1024 / 1136 = 0.90 wide and 768 / 640 = 1.2 high in layout units, and 0.90 /
    // 1.2 is about 0.75.
    EXPECT_NEAR(find("chest_bg")->getScaleY(), 0.75, 0.01);
}

TEST_F(MainHub, KeepsItsShapeWhenTheWindowIsResized) {
    start({.framePixels = {1136, 640}});
    logInAsSamplePlayer(*this);
    engine::Window& window = *engine::Director::getInstance().getWindow();
    // One size is too wide and the other too high, so both directions are tried.
    for (const engine::Size pixels : {engine::Size(1600, 640), engine::Size(1136, 900)}) {
        window.setFrameSize(pixels);
        settle();
        screenshot("hub_resized_" + std::to_string(static_cast<int>(pixels.width)) + "x" +
                   std::to_string(static_cast<int>(pixels.height)));
        // The director goes on reporting the size the game was started with, whatever the window
        // measures.
        EXPECT_EQ(engine::Director::getInstance().getFrameSize(), engine::Size(1136, 640));
    }
    // The screens opened from now on are laid out for the same shape.
    tapAndSettle("button_baoxiang");
    // A scale of 1 means that no stretch was found to undo, although the window is now 1136 by
    // 900.
    EXPECT_NEAR(find("chest_bg")->getScaleY(), 1, 0.01);
    screenshot("hub_resized_chests");
}

}  // namespace

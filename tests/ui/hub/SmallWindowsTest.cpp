/*
 * Covers three small windows of the hub: announcements, the shop for gold, stamina and gems, and
 * the quit box. The announcement panel and the quit box are created directly on the scene, while
 * the shop is opened with the hub's buttons. Purchases run against the server, and the test
 * compares the shown numbers with a copy of the user made beforehand.
 */
#include "engine/widgets/HtmlView.h"
#include "net/stores/GameCache.h"
#include "net/stores/GoodsCache.h"
#include "support/ClientTest.h"
#include "support/Logins.h"
#include "support/steps/HubSteps.h"
#include "ui/hub/RLayerAnnounce.h"
#include "ui/hub/RLayerQuitConfirm.h"

namespace {

using namespace support;
using Announcements = ClientTest;
using TopUp = ClientTest;
using QuitBox = ClientTest;
using testing::HasSubstr;

std::string shownPage() {
    // Exactly one page may exist, so a page left behind by a change of tab fails here before its
    // text is read.
    EXPECT_EQ(findAll("content/page").size(), 1U);
    return find<engine::HtmlView>("content/page")->getPlainText();
}

TEST_F(Announcements, EachTabShowsItsOwnAndASingleOneLocksTheTabs) {
    logInAsSamplePlayer(*this);
    const auto panel = RLayerAnnounce::create();
    scene()->addChild(panel);
    screenshot("announcements");
    EXPECT_THAT(shownPage(), HasSubstr("Star Festival"));
    tap("updatebtn");
    EXPECT_THAT(shownPage(), HasSubstr("Welcome to Sorvane"));

    // Taken before the call hides this tab, because the remaining one has to move to its place.
    const engine::Vec2 firstTab = centerOf("activitybtn");
    panel->showAnnounce("<p>Closed for weeding</p>", RLayerAnnounce::AnnounceViewType_Maintain);
    EXPECT_THAT(shownPage(), HasSubstr("Closed for weeding"));
    EXPECT_FALSE(isShown("activitybtn"));
    EXPECT_EQ(centerOf("maintainbtn"), firstTab);
    tap("closebtn");
    // The local variable still holds the closed panel, so its parent can be asked for; having none
    // shows that it left the scene.
    EXPECT_EQ(panel->getParent(), nullptr);
}

TEST_F(TopUp, SellsGoldAndStaminaForGems) {
    logInAsNewPlayer(*this);
    // A copy, so the later purchases do not change the numbers they are measured against.
    const model::User before = user();
    tapAndSettle("button_gold");
    screenshot("top_up_gold");
    EXPECT_EQ(textOf("cz_item_num2"), "1100 Gold");
    tapAndSettle("cz_item_btn2");
    screenshot("top_up_confirm");
    tapAndSettle("button_yes");
    EXPECT_TRUE(showsText("You received 1100 Gold!"));
    tapAndSettle("button_ok");
    tapAndSettle("close_btn");

    tapAndSettle("tili_back");
    screenshot("top_up_stamina");
    EXPECT_FALSE(isShown("cz_item5"));
    // The outer two of the four items lie at equal distances from the middle exactly when their
    // centres add up to the full width of 1136.
    EXPECT_FLOAT_EQ(centerOf("cz_item1").x + centerOf("cz_item4").x, 1136);
    tapAndSettle("cz_item_btn2");
    tapAndSettle("button_yes");
    screenshot("top_up_bought");
    tapAndSettle("button_ok");
    EXPECT_EQ(user().getGold(), before.getGold() + 1100);
    EXPECT_EQ(textOf("tili_number"), std::to_string(before.getMuscle() + 5));
    // The two purchases cost 20 and 8 gems, 28 together.
    EXPECT_EQ(textOf("canpu_number"), std::to_string(before.getBrokenChart() - 20 - 8));
    expectClientMatchesServer(*this);
}

TEST_F(TopUp, ListsGemsButSellsNone) {
    logInAsNewPlayer(*this);
    tapAndSettle("button_chart");
    screenshot("top_up_gems");
    tapAndSettle("cz_item_btn1");
    EXPECT_FALSE(isShown("popup_back"));
    EXPECT_THAT(proxy.requests("/user/goods/"), testing::IsEmpty());
}

TEST_F(TopUp, ACatalogueThatDoesNotFitOpensNothingAndBlocksNothing) {
    logInAsNewPlayer(*this);
    // Removes one entry from the client's catalogue, so that the gold page no longer finds what it
    // needs. It logs the failure and opens nothing, and the next button has to react as usual.
    game().getGameCache()->getGoodsCache()->getGoods()->erase(7);
    tapAndSettle("button_gold");
    EXPECT_TRUE(logged("init ui failed 4 6 10"));
    tapAndSettle("button_power");
    EXPECT_TRUE(isShown("cz_title_tl"));
}

TEST_F(QuitBox, LeadsToTheLoginChoiceOrTheRegistrationAndLetsThePlayerStay) {
    logInAsNewPlayer(*this);
    // Builds a new box for every use, since the test leaves the previous one by a different way
    // each time.
    const auto openBox = [this] {
        RLayerQuitConfirm::create()->openOver(scene());
        settle();
    };
    openBox();
    screenshot("quit_box");
    tapBack(*this);
    EXPECT_FALSE(isShown("button_quit"));

    openBox();
    tapAndSettle("button_quit");
    EXPECT_TRUE(isShown("quick_login"));
    tapAndSettle("quick_login");
    // The quick login enters the game anew and may bring start panels, which would lie over the
    // next box.
    closeStartPanels(*this);

    openBox();
    tapAndSettle("button_reg");
    EXPECT_EQ(scene()->getSceneModel(), RScene::EScene_WelcomePage);
    EXPECT_FALSE(isShown("quick_login"));
}

}  // namespace

/*
 * Opens player cards from the rankings by nickname and acts on them as the sample player: on a
 * stranger, on his own card and on a friend's. Purchases are checked on three sides: what the card
 * shows, what the user's Gold becomes and which requests the proxy saw. The percent rounding has a
 * plain test without a client.
 */
#include "engine/widgets/Lookup.h"
#include "engine/widgets/PageView.h"
#include "net/stores/FriendCache.h"
#include "support/ClientTest.h"
#include "support/steps/HubSteps.h"
#include "support/steps/ShopSteps.h"
#include "ui/rules/WholeNumbers.h"

using namespace support;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kPurchases = "/user/goods/";
/// On the first page of head images: the sample player owns the second and lacks the third, which costs 1200 Gold.
constexpr const char* kHeldByViewer = "uc_pageitem2";
constexpr const char* kForSale = "uc_pageitem3";

class UserCard : public ClientTest {
protected:
    void openCardOf(const std::string& nickname) {
        logInAsSamplePlayer(*this);
        openRankings(*this);
        openUserCardOf(*this, nickname);
    }
    // Searches page 0 alone, so the names must belong to items of the first page, whichever page
    // is in view.
    static engine::Widget* onFirstPage(std::string_view name) {
        return engine::child(find<engine::PageView>("uc_listview1")->getPage(0), name);
    }
    void tapItem(std::string_view name) {
        tapAt(centerOf(onFirstPage(name)));
        settle();
    }
    // Tells whether the owner of the card lacks the item kForSale; what the viewer has does not
    // count.
    static bool isForSaleLocked() { return onFirstPage("uc_locked3")->isVisible(); }
};

}  // namespace

TEST(WholePercent, TruncatesButForgivesTheFloatsRounding) {
    // 0.53F is stored slightly below 0.53, so a hundredfold cut short would give 52. 0.079F is 7.9
    // percent and must still fall to 7, not rise to 8.
    EXPECT_EQ(wholePercent(0.53F), 53);
    EXPECT_EQ(wholePercent(-0.53F), -53);
    EXPECT_EQ(wholePercent(0.079F), 7);
}

TEST_F(UserCard, ShowsAStrangerWithHisCollectionAndAddsHim) {
    openCardOf("Thistle");
    EXPECT_EQ(textOf("uc_lvlfnt"), "22");
    EXPECT_EQ(textOf("uc_crtxt"), "26");
    EXPECT_EQ(find<engine::PageView>("uc_listview1")->getPageCount(), 3) << "ten head images and the end marker";
    EXPECT_THAT(findAll("uc_pageitem5"), SizeIs(1));
    screenshot("user_card");
    tapAndSettle("uc_sbtn2");
    EXPECT_FALSE(isShown("uc_listview1"));
    screenshot("user_card_gear");
    tapAndSettle("uc_sbtn3");
    EXPECT_TRUE(showsText("Firefly W..."));
    screenshot("user_card_songs");

    const engine::Vec2 worn = centerOf("uc_seb1");
    // Ten units of movement are enough to cancel the hold, while the long press on the same spot
    // opens the item's card.
    drag(worn, worn + engine::Vec2(10, 0), 1);
    EXPECT_FALSE(isShown("equip_back")) << "a finger that moves holds nothing";
    longPress("uc_seb1");
    settle();
    EXPECT_EQ(textOf("equip_back/title"), "Moon Lily");
    tapAndSettle("equip_back/button_close");

    tapAndSettle("uc_addfrdbtn");
    tapAndSettle("button_yes");
    EXPECT_TRUE(stores().getFriendCache()->isFriend(10003));
    tapAndSettle("uc_closebtn");
    openUserCardOf(*this, "Thistle");
    EXPECT_FALSE(isShown("uc_addfrdbtn"));
    expectClientMatchesServer(*this);
}

TEST_F(UserCard, APurchaseOnOnesOwnCardShowsAtOnceAndKeepsTheDiscount) {
    openCardOf("Aster");
    const int gold = user().getGold();
    tapItem(kForSale);
    tapAndSettle("button_yes");
    // The listed price is 1200 Gold and 960 is taken, which is four fifths of it.
    EXPECT_EQ(user().getGold(), gold - 960);
    EXPECT_FALSE(isForSaleLocked());
    screenshot("user_card_own");
    expectClientMatchesServer(*this);
}

TEST_F(UserCard, AFriendsCardOffersOnlyWhatTheViewerLacksAndStaysHis) {
    openCardOf("Nightjar");
    // The friend's card judges by the viewer's goods: he has this item already, so no purchase is
    // offered.
    tapItem(kHeldByViewer);
    EXPECT_FALSE(isShown("button_yes"));

    tapItem(kForSale);
    tapAndSettle("button_yes");
    // The lock stays because it speaks for the friend's collection. The next tap asks nothing,
    // since the viewer now owns the item, and the single request confirms it.
    EXPECT_TRUE(isForSaleLocked());
    tapItem(kForSale);
    EXPECT_FALSE(isShown("button_yes"));
    EXPECT_THAT(proxy.requests(kPurchases), SizeIs(1));
    expectClientMatchesServer(*this);
}

TEST_F(UserCard, OverTheBoardOfAChartItClosesToThatBoardAndLiesUnderTheShop) {
    logInAsSamplePlayer(*this);
    enterMode(*this, RScene::EScene_FreeMode);
    tapAndSettle("button_paihang");
    tapAndSettle("button_more");
    tapAndSettle("ranklist_exp/headimage");
    advance(0.4F);
    screenshot("user_card_over_free_mode");
    tapAndSettle("uc_closebtn");
    // The card is left open on purpose, so that the shop page has to come up while it is there.
    tapAndSettle("ranklist_exp/headimage");
    openShopPage(*this, GoodsType_Equip);
    EXPECT_TRUE(isShown("panel_info"));
}

TEST_F(UserCard, AViewerWhoIsShortIsAskedNothingAndSendsNothing) {
    openCardOf("Aster");
    // One Gold below the listed 1200, the largest sum that still counts as too little by that
    // price.
    user().setGold(1199);
    tapItem(kForSale);
    EXPECT_EQ(textOf("description"), "You do not have enough Gold.\nGet some more?");
    screenshot("user_card_short");
    tapAndSettle("button_yes");
    EXPECT_FALSE(isShown("cz_rongqi")) << "no top-up is offered here";
    EXPECT_THAT(proxy.requests(kPurchases), IsEmpty());
    EXPECT_EQ(user().getGold(), 1199);
}

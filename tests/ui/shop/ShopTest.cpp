/*
 * Walks through the shop window as a player would: opening pages, choosing goods, buying,
 * listening and closing. Requests pass through the proxy to a test server, and the purchase tests
 * end by comparing the client's own bookkeeping with that server. Changes to the catalogue or the
 * balances are made after login and before the page concerned is opened. The step helpers slide to
 * goods by id, so a check that uses them also moves the page.
 */
#include "core/sound/MusicConverter.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/PageView.h"
#include "model/Pricing.h"
#include "net/stores/AlbumCache.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GoodsCache.h"
#include "net/stores/HeadImageCache.h"
#include "support/ClientTest.h"
#include "support/steps/HubSteps.h"
#include "support/steps/ShopSteps.h"
#include "support/steps/SongSteps.h"
#include "ui/guide/RUIComGuide.h"
#include "ui/rules/Ownership.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr const char* kBuy = "panel_adapt/button_buy";
constexpr const char* kPurchases = "/user/goods/";
/// The sample player owns it.
constexpr int kFirstAlbum = 101;
constexpr int kAlbum = 102;
constexpr int kChart = 224;
constexpr int kHeadImage = 304;
constexpr int kRareHeadImage = 322;
constexpr int kEquip = 513;
constexpr int kOwnedEquip = 507;
constexpr int kLastPack = 603;

class Shop : public ClientTest {
protected:
    // Returns a copy, so changing it does not touch the store.
    model::Goods goods(int id) const { return stores().getGoodsCache()->getGoods()->at(id); }
    // Slides to the goods to reach its flag, and the page stays there afterwards.
    std::string flagOf(int goodsId) {
        return engine::child<engine::ImageView>(slideToGoods(*this, goodsId), "flag")->getPictureName();
    }
    // The first reading is thrown away, as it covers sound from before and during the two seconds
    // of settling. Only the last half second counts, measured against a small threshold.
    bool isAudible() {
        advance(2);
        takeLoudness();
        advance(0.5F);
        return takeLoudness() > 0.01F;
    }
    static bool canBuy() { return find(kBuy)->isEnabled(); }
};

// The parameter is a goods id, and each test runs once for every kind of goods listed below.
class ShopPurchase : public Shop, public testing::WithParamInterface<int> {
protected:
    // Reads the balance in the currency of the goods under test; anything but gold is taken from
    // the gems.
    int balance() const {
        return goods(GetParam()).getCurrencyType() == CurrencyType_Gold ? user().getGold() : user().getBrokenChart();
    }
    void chooseIt() {
        openShopPage(*this, static_cast<GoodsType>(goods(GetParam()).getType()));
        chooseGoods(*this, GetParam());
    }
    // Finds the point before the first tap, as the button may be covered or gone by the second.
    // There is no settling between the taps, so the second one arrives while the first is still
    // taking effect.
    void doubleTap(std::string_view path) {
        const engine::Vec2 point = centerOf(path);
        tapAt(point);
        tapAt(point);
        settle();
    }
};

}  // namespace

TEST_P(ShopPurchase, DoubleTapsBuyOnceAndBookWhatTheServerBooks) {
    logInAsSamplePlayer(*this);
    // Computed before buying, with the price this user really pays and not the listed one.
    const int expected = balance() - model::chargedPrice(goods(GetParam()), user());
    chooseIt();
    doubleTap(kBuy);
    doubleTap("button_yes");

    // Four taps on two buttons may lead to one request only; a second would charge the player
    // twice.
    EXPECT_THAT(proxy.requests(kPurchases), SizeIs(1));
    EXPECT_FALSE(isShown("button_yes"));
    EXPECT_EQ(balance(), expected);
    EXPECT_TRUE(ownsProductOf(goods(GetParam()), stores()));
    EXPECT_EQ(flagOf(GetParam()), "shop/yhd.png");
    chooseGoods(*this, GetParam());
    EXPECT_FALSE(canBuy());
    expectClientMatchesServer(*this);
}

TEST_P(ShopPurchase, APlayerWhoIsShortIsOfferedATopUpInstead) {
    logInAsSamplePlayer(*this);
    // Server and client are both made poor. Changing one side only would make the closing
    // comparison fail.
    server().changeUser(kSampleUserId, [](model::User& poor) { poor.setGold(10).setBrokenChart(10); });
    user().setGold(10).setBrokenChart(10);
    chooseIt();
    tapAndSettle(kBuy);
    EXPECT_TRUE(showsText("not have enough"));
    tapAndSettle("button_yes");

    EXPECT_THAT(proxy.requests(kPurchases), IsEmpty());
    EXPECT_EQ(balance(), 10);
    EXPECT_FALSE(ownsProductOf(goods(GetParam()), stores()));
    expectClientMatchesServer(*this);
}

INSTANTIATE_TEST_SUITE_P(EachKind, ShopPurchase, testing::Values(kAlbum, kChart, kHeadImage, kEquip));

TEST_F(Shop, ShowsEachPageWithItsMarksAndDetails) {
    logInAsSamplePlayer(*this);
    // Quality "S" is what earns the rare mark. It has to be set before the shop builds its pages.
    stores().getHeadImageCache()->getHeadImageById(goods(kRareHeadImage).getProductId())->setQuality("S");
    stores().getEquipCache()->getEquipById(goods(kOwnedEquip).getProductId())->setQuality("S");
    tapShopButton(*this);
    EXPECT_EQ(textOf("text_detail"), "Seedling Pack");
    EXPECT_TRUE(showsText("X1000"));
    EXPECT_FALSE(canBuy());
    screenshot("shop_gift_packs");

    openShopPage(*this, GoodsType_Album);
    EXPECT_EQ(textOf("text_detail"), "First Light") << "the owned album goes last";
    screenshot("shop_albums");
    EXPECT_EQ(flagOf(kFirstAlbum), "shop/yhd.png");
    // The index reads 2/2 because `flagOf` has just slid to the owned album at the end.
    EXPECT_EQ(textOf("text_index"), "2/2");

    openShopPage(*this, GoodsType_Scheme);
    chooseGoods(*this, kChart);
    EXPECT_EQ(textOf("prop_desc"), "Dewdrop Parade-Pro");
    EXPECT_EQ(textOf("text_index"), "1/2");
    EXPECT_EQ(flagOf(kChart), "shop/dazhe.png");
    EXPECT_THAT(findAll("panel_propbase/flower"), SizeIs(1));
    screenshot("shop_charts");

    openShopPage(*this, GoodsType_HeadImage);
    EXPECT_EQ(textOf("xianlingdi/name"), "DoRa");
    EXPECT_EQ(flagOf(kRareHeadImage), "shop/bxxd.png");
    screenshot("shop_portraits");

    openShopPage(*this, GoodsType_Equip);
    EXPECT_EQ(textOf("prop_desc"), "Life +10");
    screenshot("shop_gear");
    // Both marks would apply to this item; the rare one wins over the owned one.
    EXPECT_EQ(flagOf(kOwnedEquip), "shop/bxxd.png") << "owned, and rare";

    tapBack(*this);
    EXPECT_FALSE(isShown("market"));
    tapShopButton(*this);
    EXPECT_EQ(textOf("text_detail"), "Moon Trail") << "it opens again where it was left";
}

TEST_F(Shop, BuyingDoesNothingForPacksOwnedItemsAndEmptyShelves) {
    logInAsSamplePlayer(*this);
    // Goods that refer to an album now find none, which leaves the album page empty.
    stores().getAlbumCache()->getAlbums()->clear();
    // Taps the place where the button lies, whatever its state, and expects no question to open.
    const auto expectNoQuestion = [this] {
        tapAt(centerOf(kBuy));
        settle();
        EXPECT_FALSE(isShown("button_yes"));
    };
    tapShopButton(*this);
    chooseGoods(*this, kLastPack);
    EXPECT_EQ(textOf("text_index"), "3/3");
    expectNoQuestion();

    openShopPage(*this, GoodsType_Equip);
    chooseGoods(*this, kOwnedEquip);
    expectNoQuestion();

    // Chooses gear that can be bought right before the empty page opens. A choice left over from
    // the previous page would bring up a question there.
    chooseGoods(*this, kEquip);
    openShopPage(*this, GoodsType_Album);
    expectNoQuestion();
    screenshot("shop_empty");
}

TEST_F(Shop, TheEndMarkerSpringsBackAndAnOversizedAlbumShowsWhatFits) {
    logInAsSamplePlayer(*this);
    // Six songs are more than the album's page has room for, and 999 is an id among them that the
    // page has to cope with.
    stores().getAlbumCache()->getAlbums()->at(2).setMusics({1, 999, 2, 3, 4, 5});
    openShopPage(*this, GoodsType_Album);
    auto* albums = find<engine::PageView>("musicPageview");
    // The last page is only an end marker. Scrolling to it must end on the album before it.
    albums->scrollToPage(albums->getPageCount() - 1);
    EXPECT_EQ(albums->getCurrentPage()->getTag(), kAlbum);
    EXPECT_TRUE(engine::child(albums->getCurrentPage(), "music_3")->isVisible());
    screenshot("shop_album_of_three");
}

TEST_F(Shop, ARefusalChangesNothingAndCanBeRepeated) {
    logInAsSamplePlayer(*this);
    // Only the first purchase is refused. Its notice has to be closed before the second attempt,
    // which then goes through.
    proxy.on(kPurchases, Fault::refuse(1));
    buyInShop(*this, kEquip);
    tapAndSettle("button_ok_mid");
    EXPECT_FALSE(ownsProductOf(goods(kEquip), stores()));

    buyInShop(*this, kEquip);
    EXPECT_TRUE(ownsProductOf(goods(kEquip), stores()));
    expectClientMatchesServer(*this);
}

TEST_F(Shop, AnAlbumBoughtOverTheFreeModeIsOfferedThereOnClosing) {
    constexpr int kEasyChartOfTheAlbum = 51;
    logInAsNewPlayer(*this);
    goToScene(RScene::EScene_FreeMode);
    // Proves that the chart is not on offer beforehand, so selecting it at the end can only be due
    // to the purchase.
    ASSERT_ANY_THROW(selectChart(*this, kEasyChartOfTheAlbum));
    buyInShop(*this, kFirstAlbum);
    screenshot("shop_over_free_mode");
    tapBack(*this);
    EXPECT_FALSE(isShown("market"));
    selectChart(*this, kEasyChartOfTheAlbum);
    EXPECT_EQ(selectedChart(), kEasyChartOfTheAlbum);
}

TEST_F(Shop, AnAuditionPlaysUntilItIsPausedOrItsAlbumLeaves) {
    logInAsSamplePlayer(*this);
    openShopPage(*this, GoodsType_Album);
    EXPECT_FALSE(isAudible());
    tap("button_play");
    EXPECT_TRUE(isAudible());
    screenshot("shop_audition");
    tap("button_pause");
    EXPECT_FALSE(isAudible());

    tap("button_play");
    // The audition is still running here; sliding to another album has to stop it and bring the
    // play button back.
    slideToGoods(*this, kFirstAlbum);
    EXPECT_FALSE(isAudible());
    EXPECT_TRUE(isShown("button_play"));
}

TEST_F(Shop, ClosingEndsTheAuditionAndBringsBackTheMusicOfTheScene) {
    logInAsSamplePlayer(*this);
    // Remembered before the audition takes over the music, to compare with what plays after
    // closing.
    const auto hubMusic = game().getBackGroundMusicByType(EBGM_Main);
    openShopPage(*this, GoodsType_Album);
    tap("button_play");
    // Closes the shop without pausing, so that closing alone has to end the audition.
    tapBack(*this);
    EXPECT_EQ(game().getMusicConverter()->getMusic(), hubMusic);
    EXPECT_TRUE(isAudible());

    // Opening the shop on its album page silences the scene's music, and the earlier audition does
    // not resume.
    tapShopButton(*this);
    EXPECT_FALSE(isAudible());
    EXPECT_TRUE(isShown("button_play"));
}

TEST_F(Shop, WhatWasWonWhileItWasClosedIsNoLongerOffered) {
    logInAsSamplePlayer(*this);
    openShopPage(*this, GoodsType_Equip);
    tapBack(*this);
    // Hands over the gear without a purchase while the shop is closed. The shop reopens on the
    // same page and must not go by what it showed before.
    game().getUserGameAward(model::Award().setEquips({goods(kEquip).getProductId()}));
    tapShopButton(*this);
    chooseGoods(*this, kEquip);
    EXPECT_FALSE(canBuy());
}

TEST_F(Shop, HoldingAnItemOpensItsCardInsteadOfChoosingIt) {
    logInAsSamplePlayer(*this);
    openShopPage(*this, GoodsType_Scheme);
    longPress(slideToGoods(*this, kChart));
    settle();
    EXPECT_THAT(textOf("music_name"), testing::StartsWith("Dewdrop Parade (BPM:"));
    screenshot("song_card");
    tapAndSettle("music_property_back/button_close");
    // The page still names another chart, so holding the item opened its card without choosing it.
    EXPECT_EQ(textOf("text_detail"), "Firefly Waltz");

    openShopPage(*this, GoodsType_Equip);
    // Gear has a card of its own, with other widgets than the song card.
    longPress(slideToGoods(*this, 515));
    settle();
    EXPECT_EQ(textOf("equip_back/title"), "Moon Pond");
    screenshot("gear_card");
}

TEST_F(Shop, TheGuideWelcomesOnceAndExplainsEachPageOnce) {
    logInAsNewPlayer(*this);
    RUIComGuide& guide = *game().getRUIComGuide();
    std::vector<model::GuidePos> shownBefore;
    // Positions 0 to 48 count as shown once, except 25, so no other old explanation can get in the
    // way. Positions from 49 on are not in the list.
    for (int position = 0; position < 49; ++position) {
        shownBefore.emplace_back("P" + std::to_string(position), position == 25 ? 0 : 1);
    }
    guide.initGuidePos(shownBefore);
    guide.open();
    tapShopButton(*this);
    advance(1);
    dismissGuide(*this);
    openShopPage(*this, GoodsType_Equip);
    dismissGuide(*this);
    openShopPage(*this, GoodsType_GiftBag);
    // The pack page was already explained when the shop first opened, so returning to it starts
    // nothing.
    EXPECT_FALSE(guide.isRunning());

    std::vector<int> counts;
    // Position 25 and two of those outside the list, 49 and 53, were shown exactly once; 50 never
    // came up.
    for (const int position : {25, 49, 50, 53}) {
        counts.push_back(guide.getPosGuidedNum(position));
    }
    EXPECT_THAT(counts, ElementsAre(1, 1, 0, 1));
    screenshot("shop_new_player");
}

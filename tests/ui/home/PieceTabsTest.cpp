/*
 * Plays the equipment and head image tabs of the home screen: wearing, filtering, unlocking with
 * pieces, buying and upgrading. The fixture opens a tab, finds an item by its id, answers the
 * question that its button brings up and closes the result panel. What the client shows is then
 * compared with the stores, the requests sent and often the whole server state. Tests that need
 * unusual pieces, goods or levels change the stores before the tab opens. The last test skips the
 * screens and checks the pricing rule on plain data.
 */
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "net/stores/GameCache.h"
#include "net/stores/GoodsCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/PieceCache.h"
#include "play/MusicPlayer.h"
#include "support/ClientTest.h"
#include "support/Fingers.h"
#include "support/Logins.h"
#include "support/steps/HomeSteps.h"
#include "support/steps/HubSteps.h"
#include "support/steps/ShopSteps.h"
#include "support/steps/SongSteps.h"
#include "ui/home/pieces/PieceCustom.h"
#include "ui/home/pieces/PieceOffers.h"

namespace {

using namespace support;
using engine::child;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Items of the sample player.
constexpr int kGardenRose = 1;
constexpr int kMoonLily = 7;
constexpr int kMoonDrops = 10;
constexpr int kMoonPond = 15;
constexpr int kLuckyNight = 21;
// From here on the ids are head images, while those above are equipment. The two are numbered
// separately, so an id means something only together with the open tab.
constexpr int kDora = 3;
constexpr int kCorisel = 17;
constexpr int kMerolind = 18;
constexpr int kPallowen = 19;
constexpr int kAstrevel = 20;

class PieceTabs : public ClientTest {
protected:
    void open(const std::string& tab) {
        logInAsSamplePlayer(*this);
        openHomeTab(*this, tab);
    }

    // Agrees to whatever is asked, even when the text is not the expected one or says that the
    // player is short. The texts on screen are printed on a mismatch, to show which question came
    // instead.
    void agreeTo(int id, std::string_view button, std::string_view question) {
        tapInHomeItem(*this, id, button);
        EXPECT_TRUE(showsText(question)) << testing::PrintToString(shownTexts());
        tapAndSettle("button_yes");
    }

    // Half a second passes before the panel is pictured and closed. Callers with a longer scene to
    // wait for advance the time themselves first.
    void closeResult(const std::string& picture = {}) {
        advance(0.5F);
        if (!picture.empty()) {
            screenshot(picture);
        }
        tapAndSettle("compose_sure_btn");
    }

    static bool shows(int id, std::string_view name) { return child(homeItem(id), name)->isVisibleInTree(); }
    static std::string countOf(int id) { return child<engine::Text>(homeItem(id), "chip_lo_cptxt")->getString(); }

    std::string qualityOf(int id) const {
        // A head image without a record of ownership has no quality of its own and is reported as
        // locked.
        const model::UserHeadImage* owned = stores().getHeadImageCache()->getOwnedUserHeadImageById(id);
        return owned != nullptr ? owned->getHeadImageQuality() : "locked";
    }

    // Goods have ids of their own, so the shop entry is searched by the product it sells. Throwing
    // ends the test at once if there is none, instead of going on with a wrong id.
    int goodsOf(GoodsType type, int productId) const {
        for (const auto& [id, goods] : stores().getGoodsCache()->getGoodsByType(type)) {
            if (goods.getProductId() == productId) {
                return id;
            }
        }
        throw std::runtime_error("not for sale");
    }
};

TEST_F(PieceTabs, WornEquipmentStaysMarkedAndIsSeenInTheNextPlay) {
    open("equip");
    tapAndSettle("button_flower");
    tapInHomeItem(*this, kGardenRose, "chip_lo_pic");
    EXPECT_THAT(proxy.requests("/user/equip"), IsEmpty()) << "it is worn already";
    tapInHomeItem(*this, kMoonLily, "chip_lo_pic");
    // Lists all kinds again, so that the mark can be checked on the new item and on the one it
    // replaced.
    tapAndSettle("chip_bm_btn_all");
    EXPECT_TRUE(shows(kMoonLily, "chip_selected"));
    EXPECT_FALSE(shows(kGardenRose, "chip_selected"));
    EXPECT_THAT(find<engine::ImageView>("equip_back1/equip_image")->getPictureName(), HasSubstr("flower_moon"));
    tapAndSettle("button_note");
    tapInHomeItem(*this, kMoonDrops, "chip_lo_pic");
    // Only the first and third entries hold newly worn items, the flower 7 and the note 10;
    // wearing one must not disturb the others.
    EXPECT_THAT(server().user(kSampleUserId).getCurrentEquip(), ElementsAre(7, 2, 10, 4, 5, 6));

    startFreePlay(*this, 11);
    startSong(*this);
    advance(9);
    screenshot("home_gear_in_play");
    // The play must use the pictures chosen on the home screen, which shows that the change
    // reaches further than the tab.
    EXPECT_EQ(musicPlayer().getUserFlowerTag(), "flower_moon");
    EXPECT_EQ(musicPlayer().getUserNoteTag(), "note_moon");
}

TEST_F(PieceTabs, PiecesUnlockEquipmentAndTheRestTurnsToGold) {
    open("equip");
    EXPECT_THAT(homeItemIds(), ElementsAre(4, kLuckyNight, kMoonPond));
    EXPECT_EQ(countOf(kLuckyNight), "7/20");
    // 7 of 20 pieces fill 35 percent of the bar, too few for the unlock button to show.
    EXPECT_FLOAT_EQ(child<engine::LoadingBar>(homeItem(kLuckyNight), "chip_lo_loadbar1")->getPercent(), 35);
    EXPECT_FALSE(shows(kLuckyNight, "chip_lo_light"));
    tapInHomeItem(*this, kMoonPond, "chip_lo_pic");
    EXPECT_THAT(proxy.requests("/user/equip"), IsEmpty()) << "a locked item is not worn";

    const int gold = user().getGold();
    agreeTo(kMoonPond, "chip_lo_light", "with 10 pieces");
    // Unlocking takes 10 pieces and the surplus is paid out, so Gold rises although something was
    // obtained. The message has to name exactly the difference.
    EXPECT_GT(user().getGold(), gold);
    EXPECT_TRUE(showsText(std::to_string(user().getGold() - gold) + " Gold"));
    advance(3);
    closeResult("home_compose_equip");
    // The unlocked item moves from the end of the list to its front.
    EXPECT_THAT(homeItemIds(), ElementsAre(kMoonPond, 4, kLuckyNight));
    EXPECT_FALSE(shows(kMoonPond, "chip_cover"));
    EXPECT_FALSE(isShown("listview_page/equip/image_notice"));
    expectClientMatchesServer(*this);
}

TEST_F(PieceTabs, TheBuyButtonSellsEquipmentUnlessPiecesAreToSpare) {
    logInAsSamplePlayer(*this);
    // Exactly the 10 pieces that unlocking takes, with none to spare, so the buy button asks for
    // Gems as it would without them.
    stores().getPieceCache()->setPieceNumberByType(PieceCache::PieceType_Equip, kMoonPond, 10);
    // With its shop entry gone the item cannot be sold, and the button has to report that instead
    // of asking for a price.
    stores().getGoodsCache()->getGoods()->erase(goodsOf(GoodsType_Equip, kLuckyNight));
    openHomeTab(*this, "equip");

    tapInHomeItem(*this, kLuckyNight, "chip_lo_buy");
    EXPECT_TRUE(showsText(game().getLanguageDes(MultiLanguage::EDescriptionType_GetGoodsError)));
    EXPECT_FALSE(isShown("button_yes"));
    tapAndSettle("button_ok");

    agreeTo(kMoonPond, "chip_lo_buy", "Gems");
    closeResult();
    EXPECT_FALSE(shows(kMoonPond, "chip_lo_buy"));
    expectClientMatchesServer(*this);
}

TEST_F(PieceTabs, WhatIsBoughtInTheShopAppearsWhenItCloses) {
    open("equip");
    tapAndSettle("button_skin");
    buyInShop(*this, goodsOf(GoodsType_Equip, 13));
    // A purchase may bring up several messages in a row, and each must be closed before the way
    // back is free.
    while (isShown("button_ok")) {
        tapAndSettle("button_ok");
    }
    tapBack(*this);
    // The tab was open beneath the shop all the time, and still has to list the new item.
    EXPECT_THAT(homeItemIds(), ElementsAre(13, 2));
}

TEST_F(PieceTabs, HeadImagesAreOrderedFilteredWornAndDescribed) {
    open("headimage");
    EXPECT_THAT(homeItemIds(), ElementsAre(2, kAstrevel, kMerolind, 1, kCorisel, 22, kPallowen, kDora));
    tapAndSettle("chip_top_btn_d");
    // The filter for D also lets the third head image through, which the player does not own yet.
    EXPECT_THAT(homeItemIds(), ElementsAre(kCorisel, kDora));
    const auto* effect = child<engine::Text>(homeItem(kDora), "chip_lo_des");
    EXPECT_FLOAT_EQ(effect->getFontSize(), 14);
    EXPECT_EQ(effect->getTextColor(), engine::kWhite);

    // The first choice is refused, so the head image worn before must stay; the same tap then
    // succeeds and the server agrees.
    proxy.on("/user/headImage/", Fault::refuse(1));
    tapInHomeItem(*this, kCorisel, "chip_lo_pic");
    tapAndSettle("button_ok_mid");
    EXPECT_EQ(user().getCurrentHeadImage(), kMerolind);
    tapInHomeItem(*this, kCorisel, "chip_lo_pic");
    EXPECT_EQ(user().getCurrentHeadImage(), kCorisel);
    EXPECT_EQ(server().user(kSampleUserId).getCurrentHeadImage(), kCorisel);

    // Counting the layers shows that the long press adds exactly one card over the tab.
    const std::size_t layers = scene()->getChildren().size();
    longPress(child(homeItem(kDora), "chip_lo_pic"));
    settle();
    EXPECT_EQ(scene()->getChildren().size(), layers + 1);
    screenshot("home_item_card");
}

TEST_F(PieceTabs, HeadImagesAreUnlockedBoughtAndUpgraded) {
    open("headimage");
    // Discards the events gathered so far, so that the later check sees only those of the upgrade.
    takeKitEvents();
    agreeTo(kCorisel, "chip_lo_light", "5 pieces and 200 Gold");
    EXPECT_EQ(textOf("before_effect_txt"), "Healing +2%");
    EXPECT_EQ(textOf("after_effect_txt"), "Healing +4%");
    closeResult("home_compose_upgrade");
    EXPECT_EQ(qualityOf(kCorisel), "C");
    // 8 pieces less the 5 spent leave 3, and the next step needs 10.
    EXPECT_EQ(countOf(kCorisel), "3/10");
    EXPECT_THAT(takeKitEvents(), HasSubstr("cost gold with upgrade item: 17"));

    agreeTo(kAstrevel, "chip_lo_upgrade", "20 pieces and 30 Gems");
    closeResult();
    EXPECT_EQ(qualityOf(kAstrevel), "S");
    // S is the highest quality, so the button goes. The step also sends one request that turns
    // pieces to Gold.
    EXPECT_FALSE(shows(kAstrevel, "chip_lo_upgrade"));
    EXPECT_THAT(proxy.requests("/to/gold"), SizeIs(1));

    agreeTo(kMerolind, "chip_lo_upgrade", "80 Gems");
    closeResult();
    EXPECT_EQ(countOf(kMerolind), "4/20");

    EXPECT_TRUE(isShown("listview_page/headimage/image_notice"));
    // The buy button asks for pieces here, because there are enough of them. Paying 10 leaves 2,
    // so there were 12.
    agreeTo(kDora, "chip_lo_buy", "10 pieces");
    advance(3);
    closeResult("home_compose_unlock");
    EXPECT_EQ(countOf(kDora), "2/5");
    EXPECT_FALSE(isShown("listview_page/headimage/image_notice"));

    agreeTo(kPallowen, "chip_lo_buy", "Gems");
    closeResult();
    // A head image bought for Gems starts at C, whereas 17 had to climb there from D.
    EXPECT_EQ(qualityOf(kPallowen), "C");
    expectClientMatchesServer(*this);
}

TEST_F(PieceTabs, AHeadImageThatPiecesDoNotUnlockIsStillUpgradedByThem) {
    constexpr int kRozid = 1;
    logInAsSamplePlayer(*this);
    // Even with 99 pieces no progress bar is shown, yet the button for the next step has to offer
    // the price in pieces.
    stores().getPieceCache()->setPieceNumberByType(PieceCache::PieceType_HeadImage, kRozid, 99);
    openHomeTab(*this, "headimage");
    EXPECT_FALSE(shows(kRozid, "chip_lo_bar"));
    tapInHomeItem(*this, kRozid, "chip_lo_light");
    EXPECT_TRUE(showsText("10 pieces")) << testing::PrintToString(shownTexts());
}

TEST_F(PieceTabs, AStepThatCannotBeTakenChangesNothing) {
    logInAsSamplePlayer(*this);
    // Takes the upgrade steps out of the catalogue record before the tab is built, so there is
    // nothing to offer.
    stores().getHeadImageCache()->getHeadImageById(kAstrevel)->getLevelsMutable().setUpdate({});
    openHomeTab(*this, "headimage");
    tapInHomeItem(*this, kAstrevel, "chip_lo_light");
    EXPECT_FALSE(isShown("button_yes")) << "there is no step";

    // After a refusal neither the quality nor the pieces may have changed: it stays at D with 8 of
    // 5.
    proxy.on("/headimage/update", Fault::refuse(1));
    agreeTo(kCorisel, "chip_lo_light", "200 Gold");
    tapAndSettle("button_ok_mid");
    EXPECT_EQ(qualityOf(kCorisel), "D");
    EXPECT_EQ(countOf(kCorisel), "8/5");

    // One Gold short of the 200 asked. Agreeing now leads to no upgrade, so the one request
    // counted is the refused one.
    user().setGold(199);
    agreeTo(kCorisel, "chip_lo_light", "do not have enough");
    EXPECT_FALSE(isShown("compose_bg"));
    EXPECT_THAT(proxy.requests("/headimage/update"), SizeIs(1));
}

TEST_F(PieceTabs, EveryPartOfAPriceIsNamedAndChecked) {
    startOnStillScene();
    using OnYes = PieceOffer::OnYes;
    struct Case {
        PieceCostData cost;
        OnYes onYes;
        std::string text;
    };
    model::User player;
    // These sums and the 5 pieces set in the loop are the limits that the cases touch or pass by
    // one. Broken charts are called Gems in the texts.
    player.setGold(100).setBrokenChart(10);
    // In each row the first number is 1 for pieces, 2 for Gold and 4 for Gems, added up for a
    // mixed price, so 7 asks for all three. The amounts follow as Gold, pieces and Gems.
    for (const Case& each : std::vector<Case>{
             {{1, 0, 5, 0}, OnYes::TakeStep, "5 pieces"},
             {{2, 100, 0, 0}, OnYes::TakeStep, "100 Gold?"},
             {{2, 101, 0, 0}, OnYes::TopUpGold, "101 Gold,"},
             {{4, 0, 0, 10}, OnYes::TakeStep, "10 Gems"},
             {{4, 0, 0, 11}, OnYes::TopUpBrokenCharts, "enough Gems"},
             {{6, 100, 0, 11}, OnYes::TopUpBrokenCharts, "enough Gems"},
             {{7, 100, 5, 10}, OnYes::TakeStep, "100 Gold?\nSpend 5 pieces and 10 Gems"},
             {{3, 101, 6, 0}, OnYes::Nothing, "enough pieces"},
         }) {
        PieceCustom entry;
        entry.piece.setPieceNumber(5);
        entry.unlocked = true;
        entry.cost = each.cost;
        const PieceOffer offer = offerHeadImageStep(entry, player);
        // A price that is met exactly can be paid: 100 Gold of 100 takes the step, 101 offers a
        // top-up. Missing pieces go before missing Gold: with 6 asked and 5 held the answer is
        // Nothing, although 101 Gold is short as well.
        EXPECT_EQ(offer.onYes, each.onYes) << offer.text;
        EXPECT_THAT(offer.text, HasSubstr(each.text));
    }
}

}  // namespace

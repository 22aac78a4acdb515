/*
 * Opens the property cards for equipment, head images and music over the running scene and reads
 * them back by widget name. The sample player is logged in first, because the cards take their
 * content from the client's stores; some tests change a record there before they create the card.
 */
#include "net/stores/EquipCache.h"
#include "net/stores/MusicCache.h"
#include "support/ClientTest.h"
#include "ui/cards/RLayerEquipProperty.h"
#include "ui/cards/RLayerMusicProperty.h"

using namespace support;

namespace {

class PropertyCards : public ClientTest {
protected:
    void SetUp() override { logInAsSamplePlayer(*this); }
    void open(const engine::Ref<LayoutPanel>& card) {
        card->openOver(scene());
        settle();
    }
};

}  // namespace

TEST_F(PropertyCards, AHeadImageIsShownAtTheQualityOwnedAndClosingRemovesTheCard) {
    struct Case {
        int id;
        std::string quality, next, screen;
    };
    for (const Case& each : {Case{3, "D", "C", "portrait_card_unowned"},
                             {20, "A", "S", "portrait_card"},
                             {2, "S", "", "portrait_card_best"}}) {
        const auto card = RLayerEquipProperty::create(each.id, GoodsType_HeadImage);
        open(card);
        EXPECT_EQ(textOf("current_level"), each.quality);
        // At quality S no next level is shown, so the hidden widget counts as an empty string and
        // its text is not compared.
        EXPECT_EQ(isShown("next_level") ? textOf("next_level") : "", each.next);
        EXPECT_NE(textOf("current_desc"), textOf("next_desc"));
        screenshot(each.screen);
        tapAndSettle("equip_back/button_close");
        // The local reference keeps the card alive after it has closed, so it can still be asked
        // for its parent.
        EXPECT_EQ(card->getParent(), nullptr);
    }
}

TEST_F(PropertyCards, MarkersBreakLinesAFifthSourceIsDroppedAndAMissingPictureIsHidden) {
    // The record changed is equipment 7, yet the card is asked for as 507 without a goods type.
    // Each of $N, $Q and $c becomes a line break, and backticks separate the sources.
    stores().getEquipCache()->getEquipById(7)->setProperty("a$Nb$Qc$d").setSource("s1`s2`s3`s4`s5").setTag("none");
    open(RLayerEquipProperty::create(507));
    EXPECT_EQ(textOf("current_desc"), "a\nb\nc\nd");
    EXPECT_TRUE(showsText("s4"));
    EXPECT_FALSE(showsText("s5"));
    EXPECT_FALSE(isShown("equip_back/image"));
}

TEST_F(PropertyCards, LongCreditsShrinkExceptTheLyricists) {
    const std::vector<std::string> many = {"Somebody", "Somebody Else"};
    stores().getMusicCache()->getMusicByMusicId(1)->setSinger(many).setLyricist(many).setDescription("one\\ntwo");
    open(RLayerMusicProperty::create(1));
    EXPECT_EQ(textOf("music_singer_name"), "Somebody Somebody Else ");
    EXPECT_FLOAT_EQ(find("music_singer_name")->getScale(), 0.8F);
    EXPECT_EQ(find("music_lyriscter_name")->getScale(), 1);
    EXPECT_TRUE(showsText("one\ntwo"));
}

TEST_F(PropertyCards, ThereIsNoCardForWhatTheCataloguesLack) {
    // Looks the unknown id up beforehand, so the card must refuse it even if that lookup left
    // something in the cache.
    stores().getEquipCache()->getEquipById(999);
    EXPECT_FALSE(RLayerEquipProperty::create(999, GoodsType_Equip));
    EXPECT_FALSE(RLayerEquipProperty::create(401)) << "a prop";
    EXPECT_FALSE(RLayerEquipProperty::create(9999));
    EXPECT_FALSE(RLayerMusicProperty::create(999));
}

TEST_F(PropertyCards, AChestsShowcaseOpensTheCardOfItsPrize) {
    tapAndSettle("button_baoxiang");
    tapAndSettle("detail1/back1/headimage");
    EXPECT_TRUE(isShown("equip_back/image"));
    tapAndSettle("equip_back/button_close");
    EXPECT_FALSE(isShown("equip_back"));
}

/*
 * Pins down the set flags that records keep beside their values, then the sums made on gates,
 * balances and prices. The flags count in equality, so two records with the same values can still
 * differ. SHALLOW stops at a record's own fields, while DEEP goes on into nested records and
 * lists.
 */
#include <gmock/gmock.h>

#include "model/Balances.h"
#include "model/GateIndex.h"
#include "model/Pricing.h"
#include "model/Records.h"

namespace {

using record::DEEP;
using record::SHALLOW;
using testing::ElementsAre;

TEST(Record, IdsFollowFromTheNames) {
    static_assert(model::Album::kTypeId16Bit == -5147);
    static_assert(model::Album::kTypeId == 0x6B1B985B9B732916);
    const model::Album album;
    const record::RecordBase& base = album;
    EXPECT_EQ(base._typeName(), "model.Album");
    EXPECT_EQ(base._typeIds16BitBase64String(), "6+U");
    EXPECT_THAT(base._typeIds(), ElementsAre(0x6B1B985B9B732916));
    EXPECT_EQ(model::Album::_field_id_metadata().id(), -32609);
    EXPECT_EQ(base._fieldByName("name")->id(), -28058);
    // Compares addresses: a lookup must return the class's own metadata object, not a copy.
    EXPECT_EQ(base._fieldById(-28058), &model::Album::_field_name_metadata());
    EXPECT_EQ(base._fieldByName("Id"), nullptr);
    EXPECT_EQ(base._fieldById(1), nullptr);
}

TEST(Record, TracksWhichFieldsAreSet) {
    model::Album album;
    EXPECT_EQ(album._numFieldsSet(SHALLOW, true), 0);
    // Asking for the mutable list is enough to set its flag, though nothing is added.
    album.getMusicsMutable();
    EXPECT_TRUE(album.hasMusics());

    album = model::Album(7, "Dusk", "Four songs", "dusk", {1, 2});
    EXPECT_EQ(album._numFieldsSet(DEEP, false), 5);
    EXPECT_EQ(album.getTag(), "dusk");
    album.unsetName().unsetMusics();
    EXPECT_EQ(album, model::Album().setId(7).setDescription("Four songs").setTag("dusk"));
    // The metadata is Music's. A field that Album has too is found, and one that it lacks reads as
    // not set instead of failing.
    EXPECT_TRUE(album._isFieldSet(model::Music::_field_id_metadata(), SHALLOW));
    EXPECT_FALSE(album._isFieldSet(model::Music::_field_bpm_metadata(), SHALLOW));
}

TEST(Record, EqualityNeedsTheSameTypeFlagsAndValues) {
    EXPECT_NE(model::Album().setId(0), model::Album());
    EXPECT_NE(model::Album().setId(1), model::Album().setId(2));
    EXPECT_FALSE(model::Album()._equals(model::Music()));

    const auto song = model::Music().setSchemes({model::Scheme().setId(3)});
    const auto copy = song._deepCopy();
    EXPECT_TRUE(copy->_equals(song));
    static_cast<model::Music&>(*copy).getSchemesMutable()[0].setId(4);
    EXPECT_FALSE(copy->_equals(song));
}

TEST(Record, OnlyADeepClearResetsANestedRecord) {
    auto mail = model::Email().setAttachment(model::Award().setGold(5));
    // Drops the mail's own flag only. The award below keeps its 5 gold, and that leftover makes
    // the mail unequal to a new one.
    mail._setAllFieldsSet(false, SHALLOW);
    EXPECT_FALSE(mail.hasAttachment());
    EXPECT_EQ(mail.getAttachment().getGold(), 5);
    EXPECT_NE(mail, model::Email());

    mail._setAllFieldsSet(false, DEEP);
    EXPECT_EQ(mail, model::Email());
}

TEST(Record, ADeepSetReachesIntoListsAndKeepsTheValues) {
    auto chapter = model::Challenge().setGates({model::ChallengGate().setGateNumber(2)});
    chapter._setAllFieldsSet(true, SHALLOW);
    EXPECT_FALSE(chapter.getGates()[0].hasName());

    chapter._setAllFieldsSet(true, DEEP);
    EXPECT_TRUE(chapter.getGates()[0].getMassiveAward().hasPieces());
    EXPECT_EQ(chapter.getGates()[0].getGateNumber(), 2);
    EXPECT_TRUE(chapter._validate(DEEP));
}

TEST(Record, TheFirstKnownFlagOfAFieldDecides) {
    // An unknown flag is passed over, "transient" is taken, and "required" comes too late to
    // count.
    const record::Field field(1, "x", {"other", "transient", "required"});
    EXPECT_TRUE(field.isTransient());
    EXPECT_FALSE(field.isRequired());
}

TEST(GateIndex, CountsAcrossChapters) {
    // Ten gates to a chapter, counted from 1: gate 3 of chapter 2 is (2 - 1) * 10 + 3 = 13. Index
    // 20 still belongs to chapter 2, so the way back must allow for counting from 1.
    const int cases[][3] = {{1, 1, 1}, {2, 3, 13}, {2, 10, 20}, {3, 1, 21}};
    for (const auto& [chapter, gate, index] : cases) {
        EXPECT_EQ(model::gateIndex(chapter, gate), index);
        EXPECT_EQ(model::chapterOfGate(index), chapter);
        EXPECT_EQ(model::gateNumberOfGate(index), gate);
    }
}

TEST(Balances, AbsurdAmountsStopAtTheLimitsInsteadOfWrappingAround) {
    constexpr int kMost = std::numeric_limits<int>::max();
    model::User user;
    user.setGold(100).setBrokenChart(7);
    // The gold stops at the largest int, and the negative amount is ignored, so 7 stays 7.
    model::addAmounts(user, model::Award().setGold(kMost).setBrokenChart(-5));
    EXPECT_EQ(user.getGold(), kMost);
    EXPECT_EQ(user.getBrokenChart(), 7);

    model::expectRecovery(user, 1000, std::numeric_limits<std::int64_t>::max());
    EXPECT_GT(user.getRecoveryTime(), 1000);
}

TEST(Pricing, TheMonthCardLowersSomePrices) {
    // Type, price, price with the card. Four types cost 80%, rounded to the nearest: 17 gives
    // 13.6, so 14; 13 gives 10.4, so 10.
    const int cases[][3] = {{GoodsType_Scheme, 33, 26},    {GoodsType_Album, 17, 14}, {GoodsType_Equip, 25, 20},
                            {GoodsType_HeadImage, 13, 10}, {GoodsType_Prop, 33, 33},  {GoodsType_GiftBag, 50, 50}};
    for (const auto& [type, price, charged] : cases) {
        const auto goods = model::Goods().setType(type).setPrice(price);
        EXPECT_EQ(model::chargedPrice(goods, model::User().setIsSuper(true)), charged);
        EXPECT_EQ(model::chargedPrice(goods, model::User()), price);
    }
}

}  // namespace

/*
 * Checks how purchases, awards and play results change what the player owns. `Purchases` and
 * `PlayResults` call the rule functions directly on the fixture's `cache`, `player` and `musics`,
 * and `unlocked()` shows which charts ended up open. The award tests work on plain values without
 * stores. The last test repeats a purchase and a piece check inside a running game, where the
 * functions find the user and the notices themselves.
 */
#include "core/analytics/IAccountStatistics.h"
#include "net/stores/AlbumCache.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GoodsCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/PieceCache.h"
#include "net/stores/PropCache.h"
#include "net/stores/RankingsCache.h"
#include "net/stores/UserCache.h"
#include "support/GameTest.h"
#include "support/StoresTest.h"
#include "ui/rules/CommonHelper.h"
#include "ui/rules/GoodsUtils.h"
#include "ui/rules/PieceHelper.h"

namespace {

using model::Award;
using testing::ElementsAre;

class Purchases : public support::StoresTest {
protected:
    // Sets no price, because `grant` only delivers the product; payment is tested apart through
    // `charge`. The result is the notice that belongs to the item.
    MsgManager::EMSG buy(GoodsType type, int productId) {
        return GoodsUtils::grant(model::Goods().setType(type).setProductId(productId), cache);
    }
};

TEST_F(Purchases, AnAlbumKeepsBestResultsAndUnlocks) {
    // Chart 11 already has a result before its song arrives with the album. Granting must not
    // reset it to an empty score.
    const model::SchemeScore best(11, true, 900, 80, 2, 5);
    musics.setSchemeScore(best);
    cache.getAlbumCache()->setAlbums({model::Album().setId(7).setMusics({1, 2, 99})});
    buy(GoodsType_Album, 7);
    // 12 follows a chart that was cleared before the purchase, and still waits for that chart to be cleared again.
    EXPECT_EQ(unlocked(), (Locks{{10, true}, {11, true}, {12, false}, {20, true}, {21, false}}));
    EXPECT_EQ(*musics.getSchemeScoreByID(11), best);
    EXPECT_THAT(*cache.getAlbumCache()->getUserAlbums(), ElementsAre(7));
}

// A first chart bought alone is opened, or it could never be played.
TEST_F(Purchases, AChartIsPlayableWhenItIsTheFirstOrFollowsAClearedOne) {
    // Chart 11 has honour 2, which counts as cleared and opens 12. Chart 20 has honour 1, which
    // does not, so 21 stays locked. 13 stays locked too, as 12 is merely open.
    musics.setSchemeScores(std::vector<model::SchemeScore>{{11, true, 900, 80, 2, 2}, {20, true, 0, 0, 0, 1}});
    for (const int schemeId : {10, 11, 12, 13, 21}) {
        buy(GoodsType_Scheme, schemeId);
    }
    EXPECT_EQ(unlocked(), (Locks{{10, true}, {11, true}, {12, true}, {13, false}, {20, true}, {21, false}}));
    EXPECT_EQ(musics.getSchemeScoreByID(11)->getMultipleScore(), 900);
}

TEST_F(Purchases, ItemsArriveWithTheirNotices) {
    // The catalogues must be filled before buying: the equipment's type selects the notice, and
    // the portrait's quality "B" is carried over into the player's own entry.
    cache.getEquipCache()->setAllEquips({model::Equip().setId(3).setType(EquipCache::EquipType_GameBack)});
    cache.getHeadImageCache()->setHeadImages({model::HeadImage().setId(4).setQuality("B")});
    EXPECT_EQ(buy(GoodsType_Equip, 3), MsgManager::EMSG_EquipBackground);
    EXPECT_EQ(buy(GoodsType_HeadImage, 4), MsgManager::EMSG_HeadImage);
    EXPECT_EQ(buy(GoodsType_Prop, 5), MsgManager::EMSG_None);
    EXPECT_THAT(player.getUserEquipIds(), ElementsAre(3));
    EXPECT_THAT(player.getUserHeadImages(), ElementsAre(model::UserHeadImage(4, "B")));
    EXPECT_EQ(cache.getPropCache()->getUserProps()->at(5).getCount(), 1);
}

struct MockStatistics : IAccountStatistics {
    MOCK_METHOD(void, setAccountName, (const std::string&), (override));
    MOCK_METHOD(void, setAccountLevel, (int), (override));
    MOCK_METHOD(void, onReward, (double, const std::string&), (override));
    MOCK_METHOD(void, onPurchase, (const std::string&, int, double), (override));
    MOCK_METHOD(void, onUse, (const std::string&, int), (override));
    MOCK_METHOD(void, onBegin, (const std::string&), (override));
    MOCK_METHOD(void, onCompleted, (const std::string&), (override));
    MOCK_METHOD(void, onFailed, (const std::string&, const std::string&), (override));
};

TEST_F(Purchases, ThePriceLeavesItsOwnCurrencyAndIsReported) {
    // A strict mock fails on any call that was not announced. The third charge, in unknown
    // currency 9, must therefore be neither reported nor deducted.
    testing::StrictMock<MockStatistics> statistics;
    EXPECT_CALL(statistics, onUse("cost gold with good: 1", 20));
    EXPECT_CALL(statistics, onPurchase("buy good: 2", 1, 33));
    // With the month card the 25 gold become 20, leaving 80, while the 33 gems are charged in full
    // and leave 67. The reported amounts are the ones really taken.
    player.setGold(100).setBrokenChart(100).setIsSuper(true);
    GoodsUtils::charge({1, GoodsType_Equip, 3, CurrencyType_Gold, 25}, player, &statistics);
    GoodsUtils::charge({2, GoodsType_Prop, 5, CurrencyType_BrokenChart, 33}, player, &statistics);
    GoodsUtils::charge({3, GoodsType_Prop, 5, 9, 50}, player, &statistics);
    EXPECT_EQ(player.getGold(), 80);
    EXPECT_EQ(player.getBrokenChart(), 67);
}

TEST(Awards, ASumLosesNothing) {
    // Entries of the same prop are merged even within one award: 2 + 1 + 3 makes 6 of prop 7.
    // Pieces are merged only if their last number matches too, so item 9 gives 1 + 5 = 6 of kind 0
    // and 2 + 1 = 3 of kind 1.
    const Award first(100, 1, 2, 3, {{7, 2}, {7, 1}}, {1}, {4}, {5}, {{0, 9, 2, 1}, {0, 9, 1, 0}, {0, 9, 1, 1}});
    const Award second(50, 10, 20, 30, {{7, 3}, {2, 1}}, {2}, {}, {6}, {{0, 9, 5, 0}});
    EXPECT_EQ(CommonHelper::addAward(first, second),
              Award(150, 11, 22, 33, {{2, 1}, {7, 6}}, {1, 2}, {4}, {5, 6}, {{0, 9, 6, 0}, {0, 9, 3, 1}}));
}

TEST(Awards, SplitIntoOnePartEach) {
    // Zero and negative amounts produce no part, so the 0 and the -1 vanish. Each prop entry gets
    // a part of its own, and gems come before gold.
    const Award award(30, 0, -1, 2, {{7, 2}, {8, 1}}, {}, {4}, {5}, {{0, 9, 2, 1}});
    std::vector<Award> parts;
    CommonHelper::convertAwardToAvardVector(award, parts);
    EXPECT_THAT(parts, ElementsAre(Award().setBrokenChart(2), Award().setGold(30), Award().setProps({{7, 2}}),
                                   Award().setProps({{8, 1}}), Award().setEquips({5}), Award().setHeadImages({4}),
                                   Award().setPieces({{0, 9, 2, 1}})));
    // The vector is appended to and not cleared, so the seven parts of the first call remain. With
    // the flag set the same award adds only five.
    CommonHelper::convertAwardToAvardVector(award, parts, true);
    EXPECT_EQ(parts.size(), 7U + 5);
}

// Starts from chart 10 with score 500, accuracy 80 and honour 5, and a player of power 100. The
// expected values below are changes from these.
class PlayResults : public support::StoresTest {
protected:
    PlayResults() {
        musics.grantMusic(1);
        musics.setSchemeScore({10, true, 500, 80, 2, 5});
        player.setPower(100);
    }

    // The score is fixed at 600, above the stored 500, so a stored 600 shows that the result was
    // taken over.
    void submit(int schemeId, int honour, float accuracy, bool breakRecord = true) {
        const auto result = model::GameResult()
                                .setSchemeId(schemeId)
                                .setHonour(honour)
                                .setMultipleScore(600)
                                .setProfessionScore(accuracy)
                                .setBreakRecord(breakRecord);
        CommonHelper::handleUserSchemeScore(result, player, cache);
    }
};

TEST_F(PlayResults, ARecordRaisesTheBestsThePowerAndTheBoard) {
    // The friend's 102.25 lies between the old and the new power. Accuracy rises from 80 to 82.5,
    // which lifts the power by 2.5 to 102.5 and moves the player past user 2.
    cache.getUserCache()->addUser(model::User().setId(2).setPower(102.25F));
    cache.getRankingsCache()->setPowerCache(model::RankingB().setFriends({2, 1}));
    submit(10, 3, 82.5F);
    EXPECT_EQ(*musics.getSchemeScoreByID(10), model::SchemeScore(10, true, 600, 82.5F, 2, 3));
    EXPECT_EQ(player.getPower(), 102.5F);
    EXPECT_TRUE(unlocked()[11]);
    EXPECT_THAT(cache.getRankingsCache()->getPowerCache()->getFriends(), ElementsAre(1, 2));
}

TEST_F(PlayResults, WhatAResultEarnsDependsOnItsHonour) {
    // Neither a result without the record flag nor one of honour 1 opens the next chart. Honour 2
    // opens it and replaces the stored 5, yet leaves score, accuracy and power alone.
    submit(10, 8, 99, false);
    submit(10, 1, 99);
    EXPECT_FALSE(unlocked()[11]);
    submit(10, 2, 99);
    EXPECT_TRUE(unlocked()[11]);
    EXPECT_EQ(*musics.getSchemeScoreByID(10), model::SchemeScore(10, true, 500, 80, 2, 2));
    EXPECT_EQ(player.getPower(), 100);

    // From honour 3 on, the power follows the distance to the best accuracy, downwards as well: 70
    // - 80 takes 10 off. The best accuracy itself stays at 80.
    submit(10, 3, 70);
    EXPECT_EQ(player.getPower(), 90);
    EXPECT_EQ(musics.getSchemeScoreByID(10)->getProfessionScore(), 80);
}

TEST_F(PlayResults, ANormalChartOnTrialUnlocksNothing) {
    // Chart 11 is only lent here. Even a result of honour 5 on it must not open its successor.
    musics.startTrials({model::StudySchemes().setResourceId(11)});
    submit(11, 5, 90);
    EXPECT_FALSE(unlocked()[12]);
}

using PieceNotices = support::StoresTest;

TEST_F(PieceNotices, EquipmentNeedsEnoughPiecesAndMustNotBeOwned) {
    cache.getEquipCache()->setAllEquips({model::Equip().setId(3).setUnlock(10), model::Equip().setId(4).setUnlock(0)});
    // Equipment 3 needs 10 pieces and has 9; its 50 pieces of kind 0 belong to a portrait and do
    // not count. Equipment 4 has an unlock number of 0, which means that pieces cannot unlock it,
    // however many there are.
    cache.getPieceCache()->setAllPieces({{0, 3, 9, 1}, {0, 4, 50, 1}, {0, 3, 50, 0}});
    EXPECT_FALSE(PieceHelper::canUnlockEquip(cache));
    cache.getPieceCache()->addPieceNumberByType(PieceCache::PieceType_Equip, 3, 1);
    EXPECT_TRUE(PieceHelper::canUnlockEquip(cache));
    player.setUserEquipIds({3});
    EXPECT_FALSE(PieceHelper::canUnlockEquip(cache));
}

TEST_F(PieceNotices, AnOwnedHeadImageNeedsThePiecesAndGoldOfItsStep) {
    // Unlocking takes 5 pieces, whatever the gold. The step from "D" takes 8 pieces and 100 gold,
    // the one from "C" 20 pieces and no gold, so there even -1 gold passes. "B" has no step left.
    const model::UnlockAndUpgradeInfo levels(5, {{100, 8, "D", 0, 0}, {0, 20, "C", 0, 0}}, {});
    cache.getHeadImageCache()->setHeadImages({model::HeadImage().setId(4).setLevels(levels)});
    const std::tuple<std::string, int, int, bool> cases[] = {
        {"", 4, 0, false},   {"", 5, 0, true},    {"D", 7, 100, false}, {"D", 8, 99, false},
        {"D", 8, 100, true}, {"C", 20, -1, true}, {"B", 99, 999, false}};
    for (const auto& [ownedAt, pieces, gold, due] : cases) {
        // An empty quality stands for a portrait not owned: the player then gets portrait 9 in
        // place of 4.
        player.setUserHeadImages({{ownedAt.empty() ? 9 : 4, ownedAt}});
        cache.getPieceCache()->setPieceNumberByType(PieceCache::PieceType_HeadImage, 4, pieces);
        EXPECT_EQ(PieceHelper::canUnlockOrUpgradeHeadImage(cache, gold), due) << ownedAt << " with " << pieces;
    }
}

using RulesInTheGame = support::GameTest;

TEST_F(RulesInTheGame, ReachTheLoggedInUserAndTheNotices) {
    start();
    const GameCache& cache = *game().getGameCache();
    cache.getEquipCache()->setAllEquips({model::Equip().setId(3).setType(EquipCache::EquipType_Skin).setUnlock(2)});
    cache.getGoodsCache()->setGoods({{8, GoodsType_Equip, 3, CurrencyType_Gold, 30}});
    cache.getPieceCache()->setPieceNumberByType(PieceCache::PieceType_Equip, 3, 2);
    user().setGold(100);

    // Must run before the purchase, because owning equipment 3 would end the piece notice.
    PieceHelper::checkPieceNotice();
    EXPECT_TRUE(game().getMsgManager()->isRaised(MsgManager::EMSG_EquipPiece));
    EXPECT_FALSE(game().getMsgManager()->isRaised(MsgManager::EMSG_HeadImagePiece));

    GoodsUtils::handleBuySuccess(8);
    // An unknown goods id is ignored: the gold stays at 100 - 30 = 70.
    GoodsUtils::handleBuySuccess(999);
    EXPECT_EQ(user().getGold(), 70);
    EXPECT_THAT(user().getUserEquipIds(), ElementsAre(3));
    EXPECT_TRUE(game().getMsgManager()->isRaised(MsgManager::EMSG_EquipSkin));
}

}  // namespace

/*
 * Checks the smaller stores one by one, and at the end what they drop together when the player
 * changes. Catalogue data and the player's own data meet in the same stores, and several tests
 * read the result from the fixture's user record instead of the store, because that record is
 * where ownership is kept. The tests lean on repeated, unknown and zero ids, since a repeated
 * answer must not count twice. The final test fills the stores, clears them through their common
 * owner and checks both what went and what stayed.
 */
#include "support/StoresTest.h"

#include "base/WallClock.h"
#include "net/stores/ActivityCache.h"
#include "net/stores/ChallengeCache.h"
#include "net/stores/EquipCache.h"
#include "net/stores/FriendCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/MailCache.h"
#include "net/stores/PieceCache.h"
#include "net/stores/PropCache.h"
#include "net/stores/RankingsCache.h"
#include "net/stores/UserCache.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;
using Stores = support::StoresTest;

TEST_F(Stores, CataloguesMergeById) {
    ChallengeCache& chapters = *cache.getChallengeCache();
    const auto gate = [](int number) { return model::ChallengGate().setGateNumber(number); };
    chapters.setChallengs(
        {model::Challenge().setId(1).setGates({gate(1)}), model::Challenge().setId(2).setGates({gate(1)})});
    // Merging works by chapter, not by gate: chapter 1 stays, while chapter 2 is replaced along
    // with its gates and so loses gate 1. Gate 3 stands second in the list, which shows that the
    // lookup goes by number and not by position.
    chapters.setChallengs({model::Challenge().setId(2).setGates({gate(7), gate(3)})});
    EXPECT_NE(chapters.getChallengeGate(1, 1), nullptr);
    EXPECT_EQ(chapters.getChallengeGate(2, 1), nullptr);
    EXPECT_EQ(*chapters.getChallengeGate(2, 3), gate(3));
}

TEST_F(Stores, OwnedEquipmentLivesInTheUserRecordAcrossLogins) {
    EquipCache& equips = *cache.getEquipCache();
    equips.setAllEquips({model::Equip().setId(1).setType(2), model::Equip().setId(2).setType(3)});
    // The record is replaced after the catalogue is set, as at a new login, so the store has to
    // work on the present record. Id 9 is in no catalogue: it stays in the record but does not
    // appear among the equipment the user has.
    player = model::User().setUserEquipIds({9});
    equips.addUserEquip(2);
    equips.addUserEquip(2);
    EXPECT_THAT(player.getUserEquipIds(), ElementsAre(9, 2));
    EXPECT_THAT(equips.getEquipsUserHas(), ElementsAre(Key(2)));
    EXPECT_THAT(equips.getEquipsUserNotHave(), ElementsAre(Key(1)));
    EXPECT_THAT(*equips.getEquipsByType(EquipCache::EquipType_Note), ElementsAre(Key(1)));
}

TEST_F(Stores, AHeadImageIsOwnedOnlyOnce) {
    HeadImageCache& heads = *cache.getHeadImageCache();
    heads.setHeadImages({model::HeadImage().setId(4).setQuality("C")});
    // The quality comes from the catalogue entry, here "C". Id 0 adds nothing.
    heads.addUserHeadImageByID(4);
    heads.addUserHeadImageByID(0);
    EXPECT_THAT(player.getUserHeadImages(), ElementsAre(model::UserHeadImage(4, "C")));

    heads.setUserHeadImagesQuality(4, "A");
    heads.addUserHeadImageByID(4);
    heads.addUserHeadImage({4, "D"});
    // The list names image 4 twice, first as owned with "A", then with "B". The first entry wins,
    // and the two additions before it did not change the quality either.
    heads.setUserHeadImages({player.getUserHeadImages().at(0), {4, "B"}});
    EXPECT_THAT(player.getUserHeadImages(), ElementsAre(model::UserHeadImage(4, "A")));
}

TEST_F(Stores, AHeadImagesFullLevelIsItsBestDescribedQuality) {
    HeadImageCache& heads = *cache.getHeadImageCache();
    // The rank decides, not the place in the list, so "DSA" gives S. Without any description the
    // lowest quality, D, counts as full.
    for (const auto& [described, best] : std::map<std::string, char>{{"DSA", 'S'}, {"BC", 'B'}, {"", 'D'}}) {
        std::vector<model::QualityEffect> effects;
        for (const char quality : described) {
            effects.emplace_back("", std::string{quality});
        }
        heads.getHeadImageById(4)->getLevelsMutable().setDes(effects);
        for (const char owned : {'D', 'B', 'A', 'S'}) {
            player.setUserHeadImages({{4, {owned}}});
            // Only the exact quality counts as full. With "BC" described, an owned A or S lies
            // above the best and still gives false.
            EXPECT_EQ(heads.isUserHeadImageFullLevel(4), owned == best) << described << " at " << owned;
        }
    }
}

TEST_F(Stores, PropsAndPiecesAddUp) {
    PropCache& props = *cache.getPropCache();
    // Taking from a prop the user does not have creates no record, whereas a prop used up by 1 - 1
    // stays in the map with the number 0.
    props.addUserPropByID(1, -1);
    props.addUserPropByID(2, 1);
    props.addUserPropByID(2, -1);
    EXPECT_THAT(*props.getUserProps(), ElementsAre(Pair(2, model::UserProp(2, 0))));

    PieceCache& pieces = *cache.getPieceCache();
    pieces.setPieceNumberByType(PieceCache::PieceType_Equip, 5, 3);
    // Pieces are kept by type and id together. The equipment pieces add up to 3 + 4 = 7, and
    // clearing the head image pieces of the same id 5 leaves them alone.
    pieces.addPiece({0, 5, 4, PieceCache::PieceType_Equip});
    pieces.addPiece({0, 5, 1, PieceCache::PieceType_HeadImage});
    pieces.clearPieces({{0, 5, 0, PieceCache::PieceType_HeadImage}});
    EXPECT_EQ(*pieces.getPieceByTypeAndId(PieceCache::PieceType_Equip, 5),
              model::Piece().setPieceId(5).setPieceType(PieceCache::PieceType_Equip).setPieceNumber(7));
    EXPECT_EQ(pieces.getPieceByTypeAndId(PieceCache::PieceType_HeadImage, 5), nullptr);
}

TEST_F(Stores, GiftsMoveFromWaitingToReceived) {
    FriendCache& friends = *cache.getFriendCache();
    // The four lists are the friends, those already given to, the gifts waiting and the gifts
    // received. Receiving from 2 moves that id from the third to the fourth, and adding 3 again
    // does not list it twice.
    friends.setFriends({{2, 3}, {3}, {2, 3}, {}});
    friends.addFriend(3);
    friends.receiveDonate(2);
    EXPECT_TRUE(friends.isDonated(3));
    EXPECT_FALSE(friends.isDonated(2));
    EXPECT_FALSE(friends.isDonated(9));
    EXPECT_THAT(friends.getFriendsId(), ElementsAre(2, 3));
    EXPECT_THAT(*friends.getNotFriendReceived(), ElementsAre(3));
    EXPECT_THAT(*friends.getFriendReceived(), ElementsAre(2));
}

TEST_F(Stores, ABoardGoesStaleAfterAlmostAWeek) {
    std::int64_t seconds = 1000;
    // The clock counts in milliseconds and reads the variable by reference, so raising `seconds`
    // is enough to let time pass.
    const base::WallClockOverride clock([&] { return seconds * 1000; });
    RankingsCache& boards = *cache.getRankingsCache();
    boards.setLevelCache({});
    boards.setRankingBCache({}, RankingType_Scheme);
    // The limit itself still counts as fresh for the Level board; one second more makes it stale.
    // The Scheme board, set at the same moment, may already be refreshed here.
    seconds += 600000;
    EXPECT_FALSE(boards.isMayRefreshCache(RankingType_Level));
    EXPECT_TRUE(boards.isMayRefreshCache(RankingType_Scheme));
    seconds += 1;
    EXPECT_TRUE(boards.isMayRefreshCache(RankingType_Level));
}

TEST_F(Stores, TheNextPlayerInheritsOnlyTheCatalogues) {
    // Each store needs something of the player first, or the empty answers after the clearing
    // would prove nothing.
    musics.startTrials({model::StudySchemes().setResourceId(10)});
    cache.getActivityCache()->addUserFinishedID(3);
    cache.getFriendCache()->setFriends({{2}, {}, {2}, {}});
    cache.getMailCache()->setMails({model::Email().setId(1)});
    cache.getMailCache()->setAnnouncements({model::Announcement().setId(1).setType(2)});
    cache.getPieceCache()->addPieceNumberByType(0, 1, 5);
    cache.getRankingsCache()->setPowerCache(model::RankingB().setFriends({1}));
    cache.getUserCache()->addUser(model::User().setId(2));

    cache.clearPlayerData();
    EXPECT_THAT(unlocked(), IsEmpty());
    EXPECT_THAT(musics.getStudyschemes(), IsEmpty());
    EXPECT_FALSE(cache.getActivityCache()->isUserActivityFinished(3));
    EXPECT_FALSE(cache.getFriendCache()->isFriend(2));
    EXPECT_THAT(cache.getMailCache()->getMailsUnread(), IsEmpty());
    EXPECT_THAT(*cache.getPieceCache()->getAllPieces(), IsEmpty());
    EXPECT_TRUE(cache.getRankingsCache()->isMayRefreshCache(RankingType_Power));
    EXPECT_EQ(cache.getUserCache()->getUser(2), nullptr);
    // Songs and announcements belong to no player and have to survive, although the trials and
    // mails beside them in the same stores are gone.
    EXPECT_EQ(musics.getMusicBySchemeId(10)->getId(), 1);
    EXPECT_NE(cache.getMailCache()->getAnnouncementByType(2), nullptr);
}

}  // namespace

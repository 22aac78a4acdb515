/*
 * Drives the game's user services against a scripted server and reads the results back from the
 * stores, the user and the recorded requests. Most tests log in first, because the stores are
 * filled from the server's replies, then change one thing and let time run. The covered paths are
 * a second login, the stamina poll, experience and awards, the loading of game factors, and
 * sharing through the kit.
 */
#include "base/Files.h"
#include "core/MsgManager.h"
#include "net/stores/ActivityCache.h"
#include "net/stores/EquipCache.h"
#include "net/stores/FriendCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/MailCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/PieceCache.h"
#include "net/stores/PropCache.h"
#include "net/stores/RankingsCache.h"
#include "support/ClientTest.h"

using namespace support;
using testing::IsEmpty;

using UserServices = ClientTest;

// The first login leaves traces in several stores: mails, schemes, a ranking, a finished activity
// and a countdown. Registering as someone else must clear them all.
TEST_F(UserServices, ANewLoginInheritsNothingOfThePreviousPlayer) {
    logInWithoutHub();
    servers().getMailsFromServer({});
    servers().getStudySchemes({});
    servers().getNormalRanking(RankingType_Level, {});
    awaitReplies();
    // Set by hand, so that there is a finished activity and a nearly ended chest countdown to be
    // lost.
    stores().getActivityCache()->addUserFinishedID(1);
    game().setLotteryCountdown(1);

    servers().registWithDeviceCode("other", "Other", {});
    // Long enough for one donation poll. A poll left over from the first login would bring the
    // count to 2.
    advance(61);
    EXPECT_EQ(proxy.requests("/friends/donation").size(), 1U) << "one poll runs, not one for each login";

    EXPECT_THAT(*stores().getPieceCache()->getAllPieces(), IsEmpty());
    EXPECT_THAT(stores().getFriendCache()->getFriendsId(), IsEmpty());
    EXPECT_THAT(*stores().getFriendCache()->getNotFriendReceived(), IsEmpty());
    EXPECT_THAT(stores().getMusicCache()->getStudyschemes(), IsEmpty());
    EXPECT_FALSE(stores().getActivityCache()->isUserActivityFinished(1));
    EXPECT_TRUE(stores().getRankingsCache()->isMayRefreshCache(RankingType_Level));
    for (const auto notice :
         {MsgManager::EMSG_FriendDonation, MsgManager::EMSG_LoginAward, MsgManager::EMSG_ChestFree}) {
        EXPECT_FALSE(game().getMsgManager()->isRaised(notice)) << notice;
    }
    // The list of musics belongs to the game and not to the player, so the change of login must
    // not empty it.
    EXPECT_FALSE(stores().getMusicCache()->getAllMusics()->empty());
}

TEST_F(UserServices, StaminaIsFetchedOnceItsRecoveryTimeHasPassed) {
    logInWithoutHub();
    advance(6);
    EXPECT_THAT(proxy.requests("/muscle"), IsEmpty());
    // Moves the server's clock by exactly the time that is left, so the recovery time is reached
    // without playing through it.
    server().advance(std::chrono::milliseconds(user().getRecoveryTime() - server().nowMs()));
    advance(11);
    EXPECT_EQ(proxy.requests("/muscle").size(), 1U);
}

// The table holds the total experience at which each level is reached, so the level equals the
// number of thresholds passed, and the last threshold is the cap.
TEST_F(UserServices, ExperienceIsCappedAndANewLevelRefillsLowStamina) {
    logInWithoutHub();
    game().setLevelExpTable({100, 300, 600});
    user().setLevel(0).setExperience(0).setMuscle(2);
    const auto after = [&](int amount) {
        game().addUserExp(amount);
        return std::tuple(user().getExperience(), user().getLevel(), user().getMuscle());
    };
    EXPECT_EQ(after(99), std::tuple(99, 0, 2));
    // A negative amount changes nothing.
    EXPECT_EQ(after(-5), std::tuple(99, 0, 2));
    // 99 + 201 = 300 meets the thresholds 100 and 300 exactly, which gives level 2 and lifts the
    // stamina from 2 to 6.
    EXPECT_EQ(after(201), std::tuple(300, 2, 6));
    user().setMuscle(7);
    // 300 plus the largest int does not fit into an int, yet the result must stop at 600. Level 3
    // is new, but a stamina of 7 is above the refill and is kept.
    EXPECT_EQ(after(std::numeric_limits<int>::max()), std::tuple(600, 3, 7));
    EXPECT_EQ(after(50), std::tuple(600, 3, 7));
}

TEST_F(UserServices, AnAwardReachesEveryStoreAndKeepsBestScores) {
    logInWithoutHub();
    MusicCache& musics = *stores().getMusicCache();
    // A copy, since the pointer leads to the store's own record and would show any change made by
    // the award.
    const model::SchemeScore best = *musics.getSchemeScoreByID(12);
    const int gold = user().getGold();
    // Drops the notices of the login, so those found below come from the award.
    game().getMsgManager()->clearNotices();

    game().getUserGameAward(model::Award()
                                .setGold(-5)
                                .setProps({model::UserProp(77, 2)})
                                .setMusics({1, 8, 999})
                                .setHeadImages({4})
                                .setEquips({13})
                                .setPieces({model::Piece().setPieceId(21).setPieceType(1).setPieceNumber(500)}));

    // The negative gold of the award is not subtracted.
    EXPECT_EQ(user().getGold(), gold);
    EXPECT_EQ(stores().getPropCache()->getUserProps()->at(77).getCount(), 2);
    EXPECT_TRUE(*musics.getSchemeScoreByID(12) == best);
    EXPECT_TRUE(musics.getSchemeScoreByID(81)->getUnlockFlag());
    // Of the awarded music 8, scheme 81 is opened while 83 stays locked, and no record is made up
    // for 84.
    EXPECT_FALSE(musics.getSchemeScoreByID(83)->getUnlockFlag());
    EXPECT_EQ(musics.getSchemeScoreByID(84), nullptr);
    EXPECT_NE(stores().getHeadImageCache()->getOwnedUserHeadImageById(4), nullptr);
    EXPECT_TRUE(stores().getEquipCache()->isUserEquip(13));
    // The notice for an equip depends on its type, so it is derived from the stored equip.
    const int equipNotice = EquipCache::adaptEquipType(stores().getEquipCache()->getEquipById(13)->getType());
    for (const int notice : {int{MsgManager::EMSG_HeadImage}, int{MsgManager::EMSG_EquipPiece}, equipNotice}) {
        EXPECT_TRUE(game().getMsgManager()->isRaised(static_cast<MsgManager::EMSG>(notice))) << notice;
    }
}

TEST_F(UserServices, GameFactorsAreLoadedAfterTheSynchronisationAndADamagedFileLeavesItsStoreEmpty) {
    reachStartScreen(*this);
    EXPECT_NE(stores().getPropCache()->getPropGameFactor(1), nullptr);

    // The first file is broken JSON and must also remove the factors loaded before. In the second,
    // the number and the entry without an id are passed over, and entry 70 still loads.
    documents().write("prop/props_game_factor.json", "[{");
    documents().write("Equips/equip_effect.json", R"([5, {"gold_factor": 1}, {"id": 70}])");
    documents().write("HeadImage/headimage_effect.json", R"([{"id": 71, "effects": [{"quality": "B"}]}])");
    game().initGameFactors();
    EXPECT_EQ(stores().getPropCache()->getPropGameFactor(1), nullptr);
    EXPECT_NE(stores().getEquipCache()->getEquipGameFactor(70), nullptr);
    EXPECT_NE(stores().getHeadImageCache()->getHeadImageGameFactor(71, "B"), nullptr);
    EXPECT_EQ(stores().getHeadImageCache()->getHeadImageGameFactor(71, "A"), nullptr);
}

TEST_F(UserServices, SharingHandsTheTextAndAScreenshotToTheKitOnce) {
    start();
    game().doSocialShare("Listen to this");
    // The request is only carried out by the following frame, which also writes the picture.
    step();
    const std::string picture = documentDir() + "SorvaneScreenShot_1.png";
    EXPECT_TRUE(base::isFile(picture));
    EXPECT_THAT(takeKitEvents(), testing::AllOf(testing::HasSubstr("Listen to this"), testing::HasSubstr(picture)));
    step();
    EXPECT_EQ(takeKitEvents(), "");
}

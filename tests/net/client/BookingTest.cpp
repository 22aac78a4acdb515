/*
 * Checks what the client changes in its own user, stores, badges and play state when a reply
 * arrives. Tests on Booking go through exchange(), which plants a written reply, runs one
 * operation and waits, so that the checks after it see the finished booking. Tests on
 * BookingWithServer let the test server answer and then compare both sides. Callbacks passed as
 * noteStatus() collect in `statuses`, whose length also tells which operations called back at all.
 */
#include "core/GameManager.h"
#include "core/MsgManager.h"
#include "model/Records.h"
#include "net/stores/ActivityCache.h"
#include "net/stores/ChallengeCache.h"
#include "net/stores/FriendCache.h"
#include "net/stores/LoginAwardCache.h"
#include "net/stores/MailCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/PieceCache.h"
#include "net/stores/PropCache.h"
#include "net/stores/RankingsCache.h"
#include "net/stores/UserCache.h"
#include "support/ClientTest.h"

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// What the reply handlers book, for replies that the test writes.
class Booking : public ClientTest {
protected:
    // Sets round balances, so that tests can check absolute sums, and empties the kit events, so
    // that a later takeKitEvents() holds only what the test itself caused.
    void SetUp() override {
        logInWithoutHub();
        user().setGold(10000).setBrokenChart(1000).setMuscle(10);
        takeKitEvents();
    }

    /// Runs one operation, which gets this reply.
    void exchange(const std::function<void()>& operation, const std::string& body = "", int status = 0) {
        // The rule serves a single request; a call made later without exchange() reaches the
        // server again. By default the reply is a success with an empty body.
        proxy.on("/", Fault::answer(body, status));
        operation();
        awaitReplies();
    }

    GameManager& play() const { return *game().getGameManager(); }
    bool isRaised(MsgManager::EMSG notice) const { return game().getMsgManager()->isRaised(notice); }
};

}  // namespace

TEST_F(Booking, BeginningAPlayTakesStaminaAndPropsButNoStaminaAtATeachingGate) {
    stores().getPropCache()->setUserProps({model::UserProp(4, 3)});
    exchange([&] { servers().beginGame_ChallengeMode(7, {4}, {}); });
    EXPECT_EQ(user().getMuscle(), 10);
    EXPECT_EQ(play().gameMode, EGameMode_Challenge);
    EXPECT_THAT(takeKitEvents(), testing::AllOf(HasSubstr("missionBegun"), HasSubstr("challenge mode with scheme: 7")));

    // Of these three plays the last is refused, so it takes nothing and the mode stays Story. The
    // other two bring stamina from 10 to 8. Prop 4 goes from 3 to 1, because the teaching gate
    // used one up as well.
    exchange([&] { servers().beginGame_ChallengeMode(8, {4}, {}); });
    exchange([&] { servers().beginGame_StoryMode(1, 11, {}, {}); });
    exchange([&] { servers().beginGame_FreeMode(11, {4}, {}); }, "", 100006);
    EXPECT_EQ(user().getMuscle(), 8);
    EXPECT_EQ(play().gameMode, EGameMode_Story);
    EXPECT_EQ(stores().getPropCache()->getUserProps()->at(4).getCount(), 1);
}

TEST_F(Booking, AChartResultGrantsOneOrTwoAwardsAndOnlyAClearMovesTheStoryOn) {
    auto result = model::GameResult().setSchemeId(13).setBreakRecord(true).setBHaveLife(true);
    const auto submit = [&](int honour, const std::string& awards) {
        exchange([&] { servers().submitStoryResult(1, result.setHonour(honour), noteStatus()); },
                 R"({"awards": [)" + awards + "]}");
    };
    const int gate = user().getCurrentStoryGate();

    // Three awards are more than a result may bring, so no gold is paid, yet the score is kept and
    // the callback still gets 0. Honour 1 is no clear, so the story gate stays.
    submit(1, R"({"gold": 1}, {"gold": 1}, {"gold": 1})");
    EXPECT_EQ(user().getGold(), 10000);
    EXPECT_EQ(user().getCurrentStoryGate(), gate);
    EXPECT_EQ(stores().getMusicCache()->getSchemeScoreByID(13)->getHonour(), 1);

    // Both awards of a pair are paid: 10000 + 20 + 300, and then 1 from the next result, make
    // 10321. Each of the two clears moves the gate by one.
    submit(2, R"({"gold": 20}, {"gold": 300, "brokenChart": 2})");
    submit(2, R"({"gold": 1})");
    EXPECT_EQ(user().getGold(), 10321);
    EXPECT_EQ(user().getCurrentStoryGate(), gate + 2);
    EXPECT_THAT(statuses, ElementsAre(0, 0, 0));
    EXPECT_THAT(takeKitEvents(), HasSubstr("free drop"));
}

TEST_F(Booking, AChallengeResultPaysFromTheCatalogueAndKeepsTheGateForTheGateList) {
    const model::ChallengGate gate = *stores().getChallengeCache()->getChallengeGate(1, 10);
    const auto goldFor = [&](int gateId, int status) {
        const int before = user().getGold();
        // The 9 gold in the reply is a decoy: it must not show up in any sum below, since the
        // client pays from its own catalogue.
        exchange([&] { servers().sumbitChallengeScore(gateId, "{}", noteStatus()); }, R"({"awards": [{"gold": 9}]})",
                 status);
        return user().getGold() - before;
    };
    // Gate 10 is thus the next to clear. Its first success pays the massive award and moves the
    // user to 10; the second pays the normal one.
    user().setCurrentChallengeGate(9);
    play().challengeGate = {1, 10};
    play().props = {4};

    EXPECT_EQ(goldFor(10, kStatusRunFailed), 0);
    // A failed run clears the chosen props but keeps the chapter and gate, which the gate list
    // still needs.
    EXPECT_THAT(play().challengeGate, ElementsAre(1, 10));
    EXPECT_THAT(play().props, IsEmpty());
    EXPECT_EQ(goldFor(10, 0), gate.getMassiveAward().getGold());
    EXPECT_EQ(goldFor(10, 0), gate.getNormalAward().getGold());
    EXPECT_EQ(goldFor(999, 0), 0);
    // A refusal pays nothing, leaves the current gate at 10 and shows a text instead of calling
    // back, hence four statuses for five submissions.
    EXPECT_EQ(goldFor(11, 100014), 0);
    EXPECT_EQ(user().getCurrentChallengeGate(), 10);
    EXPECT_THAT(statuses, ElementsAre(kStatusRunFailed, 0, 0, 0));
    EXPECT_TRUE(showsText("no such play"));
}

TEST_F(Booking, AnEventPaysItsLargeAwardOnce) {
    const model::NormalActivity event = *stores().getActivityCache()->getActivityById(1);
    const auto goldFor = [&](int eventId, int status, const std::string& body = "") {
        const int before = user().getGold();
        exchange([&] { servers().submitNormalActivityResult(eventId, "{}", noteStatus()); }, body, status);
        return user().getGold() - before;
    };
    EXPECT_EQ(goldFor(1, kStatusRunFailed), 0);
    EXPECT_THAT(takeKitEvents(), HasSubstr("missionFailed"));
    // Neither the failed run nor an unreadable reply uses up the large award, so the next good
    // result still pays it. After that only the least award is left.
    EXPECT_EQ(goldFor(1, 0, "[broken"), 0);
    EXPECT_EQ(goldFor(1, 0), event.getMassiveAward().getGold());
    EXPECT_EQ(goldFor(1, 0), event.getLeastAward().getGold());
    EXPECT_EQ(goldFor(999, 0), 0);
    EXPECT_THAT(statuses, ElementsAre(kStatusRunFailed, 0, 0, 0));
}

TEST_F(Booking, OnlyASingleGoldDrawAfterTheCountdownIsFree) {
    struct Case {
        int countdown, costType, times, gold, brokenChart;
    };
    // A countdown of 0 frees only the single gold draw. Ten draws for gold cost 2400 rather than
    // 10 * 250, ten for broken charts the full 10 * 20, and cost type 2 takes neither currency.
    for (const Case& each : {Case{0, 0, 1, 0, 0}, Case{30, 0, 1, 250, 0}, Case{0, 0, 10, 2400, 0}, Case{0, 1, 1, 0, 20},
                             Case{0, 1, 10, 0, 200}, Case{30, 2, 1, 0, 0}}) {
        user().setGold(10000).setBrokenChart(1000);
        // The countdown has to be booked first, because the draw is priced by what the client then
        // holds.
        exchange([&] { servers().getLotteryFreeCountdown({}); }, std::to_string(each.countdown));
        exchange([&] { servers().getLotteryDraw(each.costType, each.times, {}); }, "{}");
        EXPECT_EQ(10000 - user().getGold(), each.gold);
        EXPECT_EQ(1000 - user().getBrokenChart(), each.brokenChart);
    }
}

TEST_F(Booking, ClaimingMissedDaysClearsTheBadgeWithTheLastGapAndPaysForAFullMonth) {
    const auto goldOfDay = [&](int day) {
        return stores().getLoginAwardCache()->getNormalLoginAward(day)->getAward().getGold();
    };
    // A reference into the user, so the checks below see the days that the claims add. Only days 2
    // and 3 are missing.
    std::vector<int>& days = user().getLoginAwardMutable().getReceivedDaysMutable();
    days = {1};
    for (int day = 4; day <= 28; ++day) {
        days.push_back(day);
    }
    // Day 3 goes first, which leaves a gap and keeps the badge. Day 2 then completes the 28 days,
    // and the award stored under day 29 is paid on top. Claiming in this order also shows that the
    // list is kept sorted.
    exchange([&] { servers().reReceiveLoginAward(3, 2, 28, {}); });
    EXPECT_TRUE(isRaised(MsgManager::EMSG_LoginAward));
    exchange([&] { servers().reReceiveLoginAward(2, 2, 28, {}); });
    EXPECT_FALSE(isRaised(MsgManager::EMSG_LoginAward));
    EXPECT_TRUE(std::is_sorted(days.begin(), days.end()));
    EXPECT_EQ(user().getGold(), 10000 + goldOfDay(2) + goldOfDay(3) + goldOfDay(29));
}

TEST_F(Booking, StaminaFollowsTheServerUnlessItsReplyIsEmpty) {
    // The reply gives the time left, and the client stores the moment it ends: server time plus
    // 5e9 ms, a span too long for 32 bits. The tolerance of 100 ms covers the time the exchange
    // takes.
    exchange([&] { servers().syncUserMuscle({}); }, R"({"muscle": 3, "recoveryTime": 5000000000})");
    const std::int64_t recovery = user().getRecoveryTime();
    EXPECT_NEAR(static_cast<double>(recovery - server().nowMs()), 5e9, 100);
    exchange([&] { servers().syncUserMuscle(noteStatus()); });
    EXPECT_EQ(user().getMuscle(), 3);
    EXPECT_EQ(user().getRecoveryTime(), recovery);
    EXPECT_THAT(statuses, ElementsAre(0));
}

TEST_F(Booking, TheChartBoardCallsBackOnlyWithABoard) {
    // An empty reply is a success without a board, so the callback is not run. The second call
    // skips exchange() and gets a real board.
    exchange([&] { servers().getSchemeTop50RankingList(11, noteStatus()); });
    EXPECT_THAT(statuses, IsEmpty());
    servers().getSchemeTop50RankingList(11, noteStatus());
    awaitReplies();
    EXPECT_THAT(statuses, ElementsAre(0));
    EXPECT_FALSE(stores().getRankingsCache()->isMayRefreshCache(RankingType_Scheme));
}

using BookingWithServer = ClientTest;

TEST_F(BookingWithServer, MailsAndGiftsKeepTheirBadgesUntilTheLastIsTaken) {
    logInWithoutHub();
    MsgManager& notices = *game().getMsgManager();
    notices.clearNotices();
    // With the badges cleared by hand, a little over a minute must pass for the game to raise them
    // again by itself.
    advance(60.1F);
    settle();

    for (const auto& [id, mail] : stores().getMailCache()->getMailsUnread()) {
        EXPECT_TRUE(notices.isRaised(MsgManager::EMSG_Mail));
        servers().setMailReaded(id, noteStatus());
        awaitReplies();
    }
    // Walks over a copy, since taking a gift may change the cached list during the loop.
    for (const int id : std::vector(*stores().getFriendCache()->getNotFriendReceived())) {
        EXPECT_TRUE(notices.isRaised(MsgManager::EMSG_FriendDonation));
        servers().revceiveDonation(id, noteStatus());
        awaitReplies();
    }
    // Fetching both lists afresh must not bring the badges back. These calls pass no callback, so
    // the four statuses all come from the loops above.
    servers().getMailsFromServer({});
    servers().getDonationsInfo({});
    awaitReplies();
    EXPECT_EQ(statuses.size(), 4U);
    EXPECT_FALSE(notices.isRaised(MsgManager::EMSG_Mail) || notices.isRaised(MsgManager::EMSG_FriendDonation));
    expectClientMatchesServer(*this);
}

TEST_F(BookingWithServer, TheClientBooksWhatTheServerBooks) {
    logInWithoutHub();
    const auto pieces = stores().getPieceCache()->getAllPieces()->at(PieceCache::PieceType_Equip);
    const int gate = user().getCurrentChallengeGate() + 1;

    // The operations are sent without waiting in between, and their order matters: 10012 must be a
    // friend before he gets a donation, and a play must have begun before it is revived.
    servers().receiveMonthCardAward(noteStatus());
    servers().reReceiveLoginAward(3, 2, 28, noteStatus());
    servers().convertPieceToGold({pieces.begin()->second}, noteStatus());
    servers().buyGoodsByID(102, noteStatus());
    servers().addFriend(10012, noteStatus());
    servers().donateFriend(10012, noteStatus());
    servers().getStudySchemes(noteStatus());
    servers().beginGame_FreeMode(71, {1}, noteStatus());
    servers().gameReviveCostBrokenChart(20, noteStatus());
    servers().unlockChallengeGate(gate, 120, noteStatus());
    awaitReplies();

    // Needs ten callbacks, each with 0; a missing one fails as well, because the vector would be
    // shorter.
    EXPECT_EQ(statuses, std::vector<int>(10, 0)) << testing::PrintToString(shownTexts());
    EXPECT_TRUE(stores().getFriendCache()->isDonated(10012));
    EXPECT_NE(stores().getUserCache()->getUser(10012), nullptr);
    expectClientMatchesServer(*this);
}

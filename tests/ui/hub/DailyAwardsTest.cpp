/*
 * Checks the daily sign-in, the first week's login awards and the month card, on the client and
 * mostly against the server as well. Some tests let login open the award windows, while others put
 * the panels on the scene by hand after editing the client's user. An award window is closed with
 * sure, and the tests then compare balances or the marks on the calendar. Server-side changes are
 * made before login, which is when the client takes them over.
 */
#include <numeric>

#include "engine/widgets/ImageView.h"
#include "net/stores/GameCache.h"
#include "net/stores/LoginAwardCache.h"
#include "support/ClientTest.h"
#include "support/Logins.h"
#include "support/steps/HubSteps.h"
#include "ui/hub/RLayerFirstWeekLoginAward.h"
#include "ui/hub/RLayerLoginAward.h"

namespace {

using namespace support;
using SignIn = ClientTest;
using FirstWeek = ClientTest;
using MonthCard = ClientTest;

// Gives an empty name for a day whose mark is hidden or absent, so a caller can tell "no mark"
// from the two mark pictures without a lookup that might find nothing.
std::string markOfDay(int day) {
    const std::string path = "panel_day_" + std::to_string(day) + "/iamge_state";
    return isShown(path) ? find<engine::ImageView>(path)->getPictureName() : "";
}

TEST_F(SignIn, StampsTodayAndSellsAMissedDay) {
    // Taken from the server before login, because the login itself brings today's award.
    const int gold = server().user(kSampleUserId).getGold();
    logInAsSamplePlayer(*this, StartPanels::Open);
    waitFor("sure");
    settle();
    screenshot("sign_in_day_award");
    EXPECT_EQ(textOf("sure"), "OK");
    tapAndSettle("sure");
    // Today's award comes in one window and is booked once; the month card's gold waits for its own button.
    advance(2);
    EXPECT_FALSE(isShown("sure"));
    // Today's day was received last, so it stands at the end of the list and leads to the award
    // that the store holds for it.
    const int today = user().getLoginAward().getReceivedDays().back();
    const int dayGold = stores().getLoginAwardCache()->getNormalLoginAward(today)->getAward().getGold();
    EXPECT_EQ(user().getGold(), gold + dayGold);
    EXPECT_EQ(server().user(kSampleUserId).getGold(), gold + dayGold);
    screenshot("sign_in");
    EXPECT_EQ(markOfDay(3), "login_award/re_receive.png");
    EXPECT_EQ(markOfDay(6), "login_award/received.png");
    EXPECT_EQ(markOfDay(7), "");
    EXPECT_EQ(textOf("Panel_full_sign_award_1/text_count"), "x100");
    EXPECT_FALSE(isShown("Panel_full_sign_award_6"));

    // The first attempt to buy back day 3 is refused and must leave its mark as it was. The
    // refusal serves one request, so the same taps succeed the second time.
    proxy.on("/login/award/day/", Fault::refuse(1));
    tapAndSettle("panel_day_3");
    tapAndSettle("button_yes_mid");
    tapAndSettle("button_ok_mid");
    EXPECT_EQ(markOfDay(3), "login_award/re_receive.png");

    tapAndSettle("panel_day_3");
    tapAndSettle("button_yes_mid");
    waitFor("sure");
    settle();
    tapAndSettle("sure");
    EXPECT_EQ(markOfDay(3), "login_award/received.png");
    tapAndSettle("panel_day_3");
    EXPECT_FALSE(isShown("button_yes_mid"));
    expectClientMatchesServer(*this);
}

TEST_F(SignIn, TheLastMissedDayCostsTwoGemsAndEarnsTheFullMonth) {
    server().changeUser(kSampleUserId, [](model::User& user) {
        std::vector<int> days(26);
        // Marks days 2 to 27 as received, 26 in all. Day 1 is left out for the test to buy.
        std::iota(days.begin(), days.end(), 2);
        user.getLoginAwardMutable().setReceivedDays(days);
    });
    logInAsSamplePlayer(*this);
    tapAndSettle("button_login_award");
    // One gem is below the price of two, so confirming leads to the gem page of the shop and not
    // to a purchase.
    user().setBrokenChart(1);
    tapAndSettle("panel_day_1");
    tapAndSettle("button_yes");
    EXPECT_TRUE(isShown("cz_title_cp"));
    tapAndSettle("close_btn");

    user().setBrokenChart(2);
    tapAndSettle("panel_day_1");
    tapAndSettle("button_yes_mid");
    waitFor("sure");
    settle();
    tapAndSettle("sure");
    EXPECT_TRUE(isShown("decadebg/itemback5"));
    screenshot("sign_in_full_month");
    tapAndSettle("sure");
    EXPECT_FALSE(isShown("sure"));
    // The price takes both gems, so the 100 that remain come from the awards alone.
    EXPECT_EQ(user().getBrokenChart(), 100);
}

TEST_F(SignIn, DaysThatTheStoreLacksOpenNoWindow) {
    startOnStillScene();
    // The user claims two received days, but the store was never filled by a login. Both panels
    // have to open without an award for them.
    user().setIsTodayFirstLogin(true).setContinuousLoginDays(2).getLoginAwardMutable().setReceivedDays({1, 2});
    scene()->addChild(RLayerLoginAward::create());
    scene()->addChild(RLayerFirstWeekLoginAward::create());
    advance(1);
    EXPECT_FALSE(isShown("sure"));
    EXPECT_EQ(markOfDay(2), "");
}

TEST_F(FirstWeek, EachDayIsGrantedOnceWhetherConfirmedTwiceOrNever) {
    logInAsNewPlayer(*this, Guide::Finished, kNewPlayerNickname, StartPanels::Open);
    const int gold = user().getGold();
    const engine::Vec2 confirm = centerOf("sure");
    // The second tap falls on the same spot right after the first. The gold may rise by 500 once.
    tapAt(confirm);
    tapAt(confirm);
    closeStartPanels(*this);
    EXPECT_EQ(user().getGold(), gold + 500);

    const int gems = user().getBrokenChart();
    user().setContinuousLoginDays(2);
    scene()->addChild(RLayerFirstWeekLoginAward::create());
    EXPECT_EQ(findAll("image_received").size(), 2U);
    // Nobody confirms the award of day 2; leaving the scene has to book its 20 gems all the same.
    goToScene(RScene::EScene_Main);
    EXPECT_EQ(user().getBrokenChart(), gems + 20);
}

TEST_F(FirstWeek, AWholeWeekAgreesWithTheServer) {
    logInAsNewPlayer(*this);
    for (int day = 2; day <= 7; ++day) {
        // Moving the server's clock by a day before logging in again makes the next login count as
        // the following day, up to day 7.
        server().advance(std::chrono::hours(24));
        logInAgain(*this);
        const model::User stored = server().user(user().getId());
        EXPECT_EQ(user().getContinuousLoginDays(), day);
        EXPECT_EQ(user().getGold(), stored.getGold()) << "day " << day;
        EXPECT_EQ(user().getBrokenChart(), stored.getBrokenChart()) << "day " << day;
    }
}

TEST_F(MonthCard, AHolderClaimsOnceADay) {
    logInAsSamplePlayer(*this);
    const int gold = user().getGold();
    tapAndSettle("button_mouth_card");
    screenshot("month_card");
    tapAndSettle("button_action");
    EXPECT_EQ(textOf("singlebg/number"), "X188");
    tapAndSettle("sure");
    EXPECT_EQ(user().getGold(), gold + 188);
    EXPECT_FALSE(find("button_action")->isEnabled());
    EXPECT_FALSE(isShown("button_mouth_card/image_notice"));

    expectClientMatchesServer(*this);
    // Opens the panel again, as the button must also be locked in a newly built window and not
    // just in the one that took the claim.
    tapAndSettle("button_mouth_card");
    EXPECT_FALSE(find("button_action")->isEnabled());
}

TEST_F(MonthCard, OthersCannotClaim) {
    logInAsNewPlayer(*this);
    tapAndSettle("button_mouth_card");
    screenshot("month_card_locked");
    // Aims at a point on the screen, so the tap is made whatever state the button is in.
    tapAt(centerOf("button_action"));
    settle();
    EXPECT_FALSE(isShown("sure"));
    EXPECT_FALSE(user().getIsReceiveSuperAward());
}

}  // namespace

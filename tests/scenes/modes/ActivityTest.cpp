/*
 * Plays the events of the activity mode and checks their rewards, the confirmation before a repeat
 * and the tabs that sort them by type. The first test follows one event from the hub through a run
 * to the result and back, then plays it again for the smaller reward. The second edits the cached
 * events before the scene opens, because the lists are expected to reflect the cache at that
 * moment.
 */
#include "core/GameManager.h"
#include "net/stores/ActivityCache.h"
#include "net/stores/GameCache.h"
#include "support/ClientTest.h"
#include "support/steps/HubSteps.h"
#include "support/steps/PropSteps.h"
#include "support/steps/RunSteps.h"
#include "support/steps/ScoreSteps.h"

namespace {

using namespace support;
using Activities = ClientTest;

constexpr const char* kFirstAmount = "panel_award_item_1/text_award_name";

TEST_F(Activities, AnEventPaysInFullOnceAndThenAsksBeforeItIsPlayedForLess) {
    logInAsNewPlayer(*this);
    // A copy taken before the run, so the later gold and stamina are measured against fixed
    // values.
    const model::User before = user();
    enterMode(*this, RScene::EScene_ActivityMode);
    EXPECT_EQ(textOf("text_name"), "Evening Stroll");
    EXPECT_FALSE(isShown("image_passed"));
    startRun(*this);
    playRunPerfectly(*this);
    passScoreScene(*this);
    EXPECT_EQ(user().getGold(), before.getGold() + 300);
    EXPECT_EQ(user().getMuscle(), before.getMuscle() - 1);

    // The next login has to ask the server which events are finished.
    waitForScene(RScene::EScene_ActivityMode);
    expectClientMatchesServer(*this);
    enterMode(*this, RScene::EScene_ActivityMode);
    screenshot("events_finished");
    EXPECT_TRUE(isShown("image_passed"));
    // The first pass paid 300 gold; a finished event now offers 80.
    EXPECT_EQ(textOf(kFirstAmount), "80");
    tapAndSettle("content/button_start");
    tapAndSettle("button_no");
    // Declining the question must leave no event chosen, which is the id 0.
    EXPECT_EQ(game().getGameManager()->activityId, 0);

    tapAndSettle("content/button_start");
    tapAndSettle("button_yes");
    startFromPropSelection(*this);
    playRunPerfectly(*this);
    hearResult(*this);
    EXPECT_EQ(textOf(kFirstAmount), "80");
    expectClientMatchesServer(*this);
}

TEST_F(Activities, EachTabTurnsThroughItsOwnEventsAndBadOnesAreLeftOut) {
    logInAsSamplePlayer(*this);
    IdMap<model::NormalActivity>& events = *stores().getActivityCache()->getAllActivities();
    // Event 4 joins the match tab. Event 5 copies the first with type 9, and event 6 is special
    // but has no charts, so neither may appear.
    events[4].setType(EActivityType_Match);
    events[5] = model::NormalActivity(events[1]).setId(5).setType(9);
    events[6] = model::NormalActivity(events[1]).setId(6).setType(EActivityType_Special).setSchemes({});
    enterMode(*this, RScene::EScene_ActivityMode);

    tapAndSettle("button_activity_match");
    screenshot("events");
    EXPECT_EQ(textOf(kFirstAmount), "30");
    drag({800, 320}, {560, 320}, 1);
    advance(1);
    EXPECT_EQ(textOf(kFirstAmount), "40");

    tapAndSettle("button_activity_special");
    screenshot("events_none");
    // Event 6 was the special tab's candidate; without it the tab is empty and hides both start
    // and award.
    EXPECT_TRUE(isShown("panel_no_activities"));
    EXPECT_FALSE(isShown("start_panel"));
    EXPECT_FALSE(isShown("panel_award"));

    tapAndSettle("button_activity_match");
    tapAndSettle("content/button_start");
    // Coming back from the empty tab, start has to pick up the match event 4 with its chart 73.
    EXPECT_EQ(game().getGameManager()->activityId, 4);
    EXPECT_EQ(game().getGameManager()->schemeId, 73);
}

}  // namespace

/*
 * Drives the prop selection panel as a player would and checks three things against each other:
 * the marks on screen, the stock in the client's prop cache and the requests that the proxy
 * recorded. A test logs in, opens the panel over a scene, toggles or buys props and then starts a
 * play. Answers queued with proxy.on replace the server's own, so they must be queued before the
 * tap that sends the request. Stock, gold and stamina are read before the step under test, because
 * the checks compare differences.
 */
#include "core/GameManager.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "model/ResultRecords.h"
#include "net/json/RecordUtil.h"
#include "net/stores/PropCache.h"
#include "play/MusicPlayer.h"
#include "scenes/modes/props/RSelectProp.h"
#include "support/ClientTest.h"
#include "support/Fingers.h"
#include "support/steps/HubSteps.h"
#include "support/steps/PropSteps.h"
#include "support/steps/ScoreSteps.h"
#include "support/steps/SongSteps.h"
#include "ui/guide/RUIComGuide.h"

using namespace support;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr int kClover = 1;
constexpr int kStarDrop = 3;
constexpr int kHoneyPot = 4;
constexpr int kDewBubble = 7;
constexpr int kMusicBox = 19;

class PropSelection : public ClientTest {
protected:
    void openAsSamplePlayer() {
        logInAsSamplePlayer(*this);
        open();
    }
    void open() {
        goToScene(RScene::EScene_FreeMode);
        settle();
        openPropSelection(*this);
    }
    static bool isMarked(int propId) { return engine::child(propItem(propId), "select_status")->isVisibleInTree(); }
    static bool canBeChosen(int propId) { return engine::child(propItem(propId), "select_background")->isVisible(); }
    // Reads the client's cache and not the server, so it tells what the client itself believes it
    // owns.
    int stockOf(int propId) const { return (*stores().getPropCache()->getUserProps())[propId].getCount(); }
    void draw() {
        tapAndSettle("random_prop/button_buy");
        tapAndSettle("button_yes");
    }
};

}  // namespace

// Two props can be chosen at once, and a further choice pushes out the older one: after 1, 3 and 4
// the marks stand on 3 and 4.
TEST_F(PropSelection, TheMarksFollowTheChoice) {
    openAsSamplePlayer();
    EXPECT_EQ(engine::child<engine::Text>(propItem(kStarDrop), "number_have")->getString(), "x12");
    toggleProp(*this, kClover);
    toggleProp(*this, kStarDrop);
    toggleProp(*this, kHoneyPot);
    EXPECT_FALSE(isMarked(kClover));
    buyProp(*this, kStarDrop);
    EXPECT_TRUE(isMarked(kStarDrop)) << "buying one more keeps the choice";
    screenshot("prop_selection");

    // Tapping the picture in a place of the choice takes that prop out again, here the Star Drop.
    tap("select_prop_1/image_prop_user_selected");
    EXPECT_FALSE(isMarked(kStarDrop));
    // The Music Box does not share the choice: it pushes out the Honey Pot although a place is
    // free, and the next ordinary prop pushes it out in turn.
    toggleProp(*this, kMusicBox);
    EXPECT_FALSE(isMarked(kHoneyPot));
    EXPECT_FALSE(isShown("image_prop_user_selected"));
    toggleProp(*this, kClover);
    EXPECT_FALSE(isMarked(kMusicBox));

    // The choice must outlive the closed panel, since the body of the start request is built from
    // it: prop 1 alone gives "[1]".
    tapAndSettle("button_close");
    openPropSelection(*this);
    EXPECT_TRUE(isMarked(kClover));
    startFromPropSelection(*this);
    EXPECT_EQ(proxy.requests("/start").at(0).body, "[1]");
}

TEST_F(PropSelection, BoughtPropsAreUsedUpAndChangeThePlay) {
    logInAsNewPlayer(*this);
    open();
    screenshot("prop_selection_new_player");
    const int stamina = user().getMuscle();
    // Bought and chosen as 7 and then 4, yet the request lists "[4,7]", so the ids go out in
    // ascending order and not in the order of the taps.
    for (const int prop : {kDewBubble, kHoneyPot}) {
        buyProp(*this, prop);
        toggleProp(*this, prop);
    }
    // Read after the purchase, so that the difference below is the one piece used up by the start.
    const int honey = stockOf(kHoneyPot);
    startFromPropSelection(*this);
    EXPECT_EQ(proxy.requests("/user/free/scheme/11/start").at(0).body, "[4,7]");
    EXPECT_EQ(stockOf(kHoneyPot), honey - 1);
    EXPECT_EQ(user().getMuscle(), stamina - 1);

    startSong(*this);
    EXPECT_GE(musicPlayer().getGameScore().hp, 130);
    // Stepping stops at the first bad or missed note, or at the limit of 60. The Greats counted by
    // then came without a finger on the screen.
    stepUntil([] { return musicPlayer().getGameScore().badAndMissCount() > 0; }, 60);
    EXPECT_EQ(musicPlayer().getGameScore().resultCounts[EOperationResult_Great], 5) << "no note was touched";
}

TEST_F(PropSelection, TheRandomPropCostsItsLabelAndReachesThePlayButNotTheRequest) {
    openAsSamplePlayer();
    toggleProp(*this, kClover);
    const int gold = user().getGold();
    draw();
    // The label is compared with the gold that really left the account, so the test holds at
    // whatever price the server sets.
    EXPECT_EQ(textOf("random_prop/prop_price"), std::to_string(gold - user().getGold()));
    // Drawing a random prop drops the props chosen by hand.
    EXPECT_FALSE(isMarked(kClover));
    screenshot("prop_selection_random");

    // The draw is fixed to prop 4, so that the stock and the result below can be checked against a
    // known id.
    proxy.on("/user/random/prop", Fault::answer("4"));
    draw();
    EXPECT_TRUE(isShown("random_prop/selected")) << "a second draw is chosen too";
    const int honey = stockOf(kHoneyPot);
    startFromPropSelection(*this);
    // The drawn prop is absent from the start request and leaves the stock alone. It first appears
    // in the props of the result.
    EXPECT_EQ(proxy.requests("/start").at(0).body, "[]");
    EXPECT_EQ(stockOf(kHoneyPot), honey);
    playSongPerfectly(*this);
    hearResult(*this);
    const auto result = RecordUtil::fromJSON<model::GameResult>(proxy.requests("/result").at(0).body);
    EXPECT_EQ(result.getProps(), std::vector{kHoneyPot});
}

TEST_F(PropSelection, StartWorksAgainAfterARefusalAndABadDescriptionFileDoesNoHarm) {
    logInAsSamplePlayer(*this);
    // Broken JSON has to be in place before the panel opens, so that the panel meets it while it
    // is being built.
    documents().write("UserFiles/prop_description.json", "[{");
    open();
    proxy.on("/start", Fault::refuse(1));
    tapStart(*this);
    tapAndSettle("button_ok_mid");

    tap("button_start");
    // These two taps go to bare positions while the start is under way. The count of two requests,
    // one refused and one accepted, shows that neither tap closed the panel or sent a third.
    tapAt(centerOf("button_close"));
    tapAt(centerOf("button_start"));
    waitForScene(RScene::EScene_Loading);
    EXPECT_THAT(proxy.requests("/start"), SizeIs(2));
}

TEST_F(PropSelection, WithoutStaminaTheGuideSpeaksAndThenTheTopUpIsOffered) {
    logInAsSamplePlayer(*this);
    // An empty record makes the guide forget what it has said, so it speaks at positions 19 and 47
    // again.
    game().getRUIComGuide()->initGuidePos({});
    open();
    advance(0.3F);
    EXPECT_EQ(game().getRUIComGuide()->getPosGuidedNum(19), 1);
    dismissGuide(*this);
    user().setMuscle(0);
    tapStart(*this);
    EXPECT_EQ(game().getRUIComGuide()->getPosGuidedNum(47), 1);
    dismissGuide(*this);
    settle();
    EXPECT_TRUE(showsText("out of Stamina"));
    tapAndSettle("button_no");
    // The guide has had its say at position 47, so the second tap leads straight to the offer. No
    // start request may leave the client in either case.
    tapStart(*this);
    EXPECT_TRUE(showsText("out of Stamina"));
    EXPECT_THAT(proxy.requests("/start"), IsEmpty());
}

TEST_F(PropSelection, InAChallengeASpecialPropCanBeBoughtButNotChosen) {
    logInAsSamplePlayer(*this);
    GameManager& play = *game().getGameManager();
    // The mode and the gate are set before the window is created, because the window picks its
    // props by them. The pair {2, 3} reaches the server as gate 13.
    play.gameMode = EGameMode_Challenge;
    play.challengeGate = {2, 3};
    const auto window = RSelectProp::create();
    scene()->addChild(window);
    window->show();
    settle();

    // A prop that the challenge does not offer has no item at all, and looking it up throws.
    EXPECT_ANY_THROW(propItem(kClover));
    const int owned = stockOf(kMusicBox);
    buyProp(*this, kMusicBox);
    EXPECT_EQ(stockOf(kMusicBox), owned + 1);
    EXPECT_FALSE(canBeChosen(kMusicBox));
    startFromPropSelection(*this);
    EXPECT_THAT(proxy.requests("/user/challenge/gate/13/start"), SizeIs(1));
}

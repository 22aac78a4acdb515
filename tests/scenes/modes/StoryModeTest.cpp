/*
 * Checks the story mode scene: which songs a gate offers, which chart a start sends, when trials
 * end, when the guide speaks and how taps differ from long presses. The player's gate decides what
 * the scene shows, so it is set before the scene is entered. Checks then read the carousel's
 * selected chart, the game manager's chosen scheme and the recorded requests.
 */
#include "core/GameManager.h"
#include "core/Preference.h"
#include "engine/widgets/ImageView.h"
#include "net/stores/MusicCache.h"
#include "support/ClientTest.h"
#include "support/steps/HubSteps.h"
#include "support/steps/PropSteps.h"
#include "support/steps/SongSteps.h"
#include "ui/guide/RUIComGuide.h"

using namespace support;
using testing::SizeIs;

namespace {

class StoryMode : public ClientTest {
protected:
    // The gate is changed on the server before the login, so the client receives it with the
    // user's data.
    void logInAtGate(int gate) {
        server().changeUser(kSampleUserId, [gate](model::User& player) { player.setCurrentStoryGate(gate); });
        logInAsSamplePlayer(*this);
    }
    void enter() {
        goToScene(RScene::EScene_StoryMode);
        settle();
    }
};

}  // namespace

TEST_F(StoryMode, OffersTheGatesSongsAndStartsTheChosenChart) {
    logInAtGate(7);
    enterMode(*this, RScene::EScene_StoryMode);
    settle();
    EXPECT_EQ(find<engine::ImageView>("zhangjie")->getPictureName(), "story_mode/story_index_2.png");
    EXPECT_THAT(findAll("yuanpandi"), SizeIs(3));
    EXPECT_TRUE(isShown("button_level_3/image_lock"));

    // The carousel and the level buttons work together: level 2 of the second song is chart 23,
    // and turning on to the next song keeps the level and gives 33.
    turnCarousel(*this);
    tapAndSettle("button_level_2");
    EXPECT_EQ(selectedChart(), 23);
    EXPECT_EQ(textOf("button_level_2/level_number"), "5");
    // The picture on the carousel follows the level too: f5 belongs to the level number 5 shown on
    // the button.
    EXPECT_TRUE(isShown("23/f5"));
    EXPECT_FALSE(isShown("23/f6"));
    screenshot("story_mode");
    turnCarousel(*this);
    EXPECT_EQ(selectedChart(), 33);

    openPropSelection(*this);
    startFromPropSelection(*this);
    EXPECT_THAT(proxy.requests("/user/story/7/scheme/33/start"), SizeIs(1));
    EXPECT_EQ(game().getGameManager()->storyGate, 7);
    waitForScene(RScene::EScene_GamePlay);
}

TEST_F(StoryMode, EveryGateOfAChapterCanBeStartedByANewPlayer) {
    const int player = logInAsNewPlayer(*this);
    // Gates 1 and 2 both begin with chart 11, gate 3 with 21 and gate 4 with 31.
    for (const auto& [gate, firstChart] : {std::pair{1, 11}, {2, 11}, {3, 21}, {4, 31}}) {
        // The player is already logged in here, so the server and the client must both be moved to
        // the gate. If they differed, the start would be asked for one gate while the server stood
        // at another.
        server().changeUser(player, [gate = gate](model::User& stored) { stored.setCurrentStoryGate(gate); });
        user().setCurrentStoryGate(gate);
        enter();
        EXPECT_THAT(findAll("image_lock"), SizeIs(3));
        startStoryPlay(*this);
        EXPECT_EQ(game().getGameManager()->schemeId, firstChart);
        waitForScene(RScene::EScene_GamePlay);
    }
}

// Two clicks at once sound twice as loud as one.
TEST_F(StoryMode, ATapOnANeighbourOffersThatSongWithOneClick) {
    logInAtGate(7);
    // With the music silent, the measured loudness comes from the clicks alone.
    game().getPreference()->setMusicSoundVolume(0);
    enter();
    const auto loudnessOfTap = [this](engine::Vec2 point) {
        // The pause lets earlier sounds end, and the first reading is thrown away so that the
        // second covers this tap only.
        advance(1);
        takeLoudness();
        tapAt(point);
        settle();
        return takeLoudness();
    };
    const int shown = selectedChart();
    const float ownClick = loudnessOfTap(centerOf(std::to_string(shown) + "/music_pic"));
    EXPECT_EQ(game().getGameManager()->schemeId, shown);
    // The window opened by the first tap has to go, or it would lie over the neighbour.
    tapAndSettle("button_close");

    const float neighbourClick = loudnessOfTap({1040, 290});
    EXPECT_EQ(game().getGameManager()->schemeId, 21);
    EXPECT_GT(ownClick, 0.05F);
    // A doubled click would be about twice as loud, far outside the allowed fifth.
    EXPECT_NEAR(neighbourClick, ownClick, 0.2F * ownClick);
    EXPECT_EQ(selectedChart(), shown) << "the carousel stays where it was";
}

TEST_F(StoryMode, AGateWithoutSongsIsLockedAndEndsTheTrials) {
    logInAtGate(5);
    // Free mode comes first because it brings chart 71 on trial. Without the check that the chart
    // is there, its absence later would prove nothing.
    goToScene(RScene::EScene_FreeMode);
    settle();
    ASSERT_NE(stores().getMusicCache()->getSchemeScoreByID(71), nullptr);
    enter();
    EXPECT_EQ(stores().getMusicCache()->getSchemeScoreByID(71), nullptr);
    // A gate with songs shows three locks, as the test for new players checks, and this one shows
    // four.
    EXPECT_THAT(findAll("image_lock"), SizeIs(4));
    EXPECT_TRUE(isShown("no_songs"));
}

TEST_F(StoryMode, TheGuideSpeaksAtTheFirstThreeVisitsAndAfterAChapter) {
    logInAtGate(6);
    RUIComGuide& guide = *game().getRUIComGuide();
    guide.initGuidePos({});
    const auto isGuided = [&] {
        enter();
        // Whether the guide speaks must be read before it is dismissed.
        const bool spoke = guide.isRunning();
        dismissGuide(*this);
        return spoke;
    };
    for (const bool expected : {true, true, true, false}) {
        EXPECT_EQ(isGuided(), expected);
    }
    // Marking position 15 makes the guide speak at one more visit, after the three first visits
    // are used up.
    guide.setPosIsGuided(15);
    EXPECT_TRUE(isGuided());
    EXPECT_FALSE(isGuided());
}

TEST_F(StoryMode, OnlyAnUnbrokenLongPressOpensTheSongsCard) {
    logInAtGate(6);
    enter();
    const engine::Vec2 picture = centerOf("11/music_pic");
    fingerDown(0, picture);
    step();
    // The finger slides 220 away after a single step and is lifted there. The second that follows
    // gives a card wrongly left pending the time to appear.
    fingerMove(0, picture + engine::Vec2(0, 220));
    fingerUp(0, picture + engine::Vec2(0, 220));
    advance(1);
    EXPECT_FALSE(showsText("The first lights rise"));

    longPress("11/music_pic");
    settle();
    EXPECT_TRUE(showsText("The first lights rise"));
    EXPECT_FALSE(isShown("button_start"));
}

/*
 * Plays through the challenge mode: lessons, chapters, gates of several songs, unlocking with
 * gems, and gates that cannot start. Most tests call logInAt to put a player at a given progress
 * on the server, then open a chapter and read the gate list. Progress is one running gate number,
 * while the list counts from 1 to 10 within a chapter, so gate 15 is the fifth of chapter 2.
 * Results are checked on the screen, in the client's user and in the requests that went through
 * the proxy.
 */
#include "core/GameManager.h"
#include "core/sound/MusicConverter.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/PageView.h"
#include "net/client/RemoterServers.h"
#include "net/stores/ChallengeCache.h"
#include "net/stores/GameCache.h"
#include "support/ClientTest.h"
#include "support/Fingers.h"
#include "support/steps/HubSteps.h"
#include "support/steps/RunSteps.h"
#include "support/steps/ScoreSteps.h"

namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Challenge : public ClientTest {
protected:
    /// A player without the month card.
    void logInAt(int passedGate, int level, int gems = 0, Guide guide = Guide::Finished) {
        // Three steps in order: create the player, change him on the server, log in again. Without
        // the second login the client would still hold the data from before the change.
        const int id = logInAsNewPlayer(*this, guide);
        // The table counts from 0, so level 6 reads entry 5. Level and experience are set together
        // to keep them consistent.
        const int experience = game().getLevelExpTable().at(level - 1);
        server().changeUser(id, [=](model::User& user) {
            user.setCurrentChallengeGate(passedGate).setLevel(level).setExperience(experience).setBrokenChart(gems);
        });
        logInAgain(*this);
        dismissGuide(*this);
    }

    // The list index starts at 0 and gate numbers at 1. The result is the place within the
    // chapter, not the running number.
    static int selectedGate() { return find<engine::ListView>("listView_gate")->getCurrentIndex() + 1; }
    static std::string pictureOf(std::string_view path) { return find<engine::ImageView>(path)->getPictureName(); }
    // A gate that can be played has no visible mark and is reported as "open"; otherwise the
    // picture's path tells passed from locked.
    static std::string stateOf(int gateNumber) {
        const auto* mark = engine::child<engine::ImageView>(gateItem(gateNumber), "image_gate_state");
        return mark->isVisible() ? mark->getPictureName() : "open";
    }
    // The three song panels need not fill from the left: a single song uses the middle one, and
    // two songs use the outer ones.
    static std::vector<bool> shownSongs() {
        return {isShown("panel_music_1"), isShown("panel_music_2"), isShown("panel_music_3")};
    }
};

TEST_F(Challenge, TheGuideLeadsANewPlayerThroughTheSevenLessons) {
    logInAsNewPlayer(*this, Guide::Fresh);
    dismissGuide(*this);
    // Noted before the lessons, to show at the end that seven of them have not lowered the
    // stamina.
    const int stamina = user().getMuscle();
    enterMode(*this, RScene::EScene_ChallengeChapter);
    EXPECT_THAT(hearGuide(*this), ElementsAre(HasSubstr("our school")));
    screenshot("chapters_new_player");
    tap(find<engine::PageView>("pageview_chapter")->getCurrentPage());

    std::vector<std::string> afterLesson;
    int lesson = 0;
    for (const char* topic : {"the tap", "long note", "flowers!", "Hold them", "flick", "wander", "chain"}) {
        waitForScene(RScene::EScene_ChallengeMode);
        const std::vector<std::string> lines = hearGuide(*this);
        // The counter goes up inside this check, so from here on it holds the number of the
        // running lesson. The second lesson speaks two lines, the others one.
        ASSERT_EQ(lines.size(), ++lesson == 2 ? 2U : 1U);
        // The last line is compared because in the second lesson the topic comes after another
        // line.
        EXPECT_THAT(lines.back(), HasSubstr(topic));
        EXPECT_EQ(selectedGate(), lesson);
        if (lesson == 3) {
            screenshot("gates_lesson");
        }
        startRun(*this);
        playRunPerfectly(*this);
        afterLesson = passScoreScene(*this);
        ASSERT_EQ(user().getCurrentChallengeGate(), lesson);
        // The matcher's answer is compared with a condition, so one line checks both sides: the
        // sentence is heard after lesson 1 and must be missing after lessons 2 to 7.
        EXPECT_EQ(testing::Matches(Contains(HasSubstr("Your first stage")))(afterLesson), lesson == 1);
    }
    EXPECT_THAT(afterLesson, Contains(HasSubstr("finished every lesson")));
    EXPECT_GE(user().getMuscle(), stamina);

    waitForScene(RScene::EScene_ChallengeMode);
    EXPECT_THAT(hearGuide(*this), testing::IsEmpty());
    EXPECT_FALSE(isShown("button_unlock"));
    tapAndSettle("content/button_start");
    // Past the lessons, the start button leads to the prop selection.
    EXPECT_TRUE(isShown("listview_props"));
    expectClientMatchesServer(*this);
}

TEST_F(Challenge, OpensOnTheChapterOfTheNextGateAndKeepsClosedChaptersShut) {
    // With 20 gates passed the next is 21, the first of chapter 3, which is still closed to this
    // player.
    logInAt(20, 6);
    enterMode(*this, RScene::EScene_ChallengeChapter);
    EXPECT_EQ(textOf("text_index"), "3/3");
    screenshot("chapters_locked");
    const auto* carousel = find<engine::PageView>("pageview_chapter");
    tap(carousel->getCurrentPage());
    // The second page is chapter 2, which is open but not in front; a tap on it must not enter it
    // either.
    tap(carousel->getPage(1));
    EXPECT_FALSE(game().isTurningScene());

    tapAndSettle("button_back");
    openChapter(*this, 2);
    // Gates 11 to 20 are all passed, so there is no next gate here and the list starts at its
    // first.
    EXPECT_EQ(selectedGate(), 1);
    EXPECT_TRUE(isShown("caption_repeat"));
    EXPECT_THAT(shownSongs(), ElementsAre(false, true, false));
    selectGate(*this, 10);
    EXPECT_THAT(shownSongs(), ElementsAre(true, true, true));
    screenshot("gates_three_songs");
}

TEST_F(Challenge, ASwipeTurnsTheChaptersByOne) {
    logInAt(20, 6);
    enterMode(*this, RScene::EScene_ChallengeChapter);
    const engine::Vec2 middle = centerOf("pageview_chapter");
    // Drags sideways from the middle of the carousel, lets it settle and returns the index text,
    // so each expectation also depends on where the previous swipe ended.
    const auto swipe = [&](float distance, float seconds, float restSeconds = 0) {
        drag(middle, middle + engine::Vec2(distance, 0), seconds, restSeconds);
        settle();
        return textOf("text_index");
    };
    // A long, quick swipe still turns a single page, from 3/3 to 2/3.
    EXPECT_EQ(swipe(450, 0.15F), "2/3");
    // 170 pixels in a window of 1704 by 960.
    EXPECT_EQ(swipe(115, 0.8F, 0.3F), "1/3");
    EXPECT_EQ(swipe(-420, 0.6F), "2/3");
    screenshot("chapters_swiped");
    // 70 units with a rest are too few, and the page springs back, where 115 units sufficed above.
    EXPECT_EQ(swipe(-70, 0.6F, 0.3F), "2/3");
}

TEST_F(Challenge, AGateOfTwoSongsStraightAfterAFreePlayIsPassedWithItsOwnScore) {
    // Nine passed gates make gate 10 the next, the last of chapter 1 and one with two songs.
    logInAt(9, 3);
    servers().beginGame_FreeMode(11, {}, {});
    openFreePlay(*this, 11);
    playSongPerfectly(*this);
    passScoreScene(*this);
    waitForScene(RScene::EScene_FreeMode);
    returnToHub(*this);
    // The free play has to leave a score behind, or the check for an empty score at the gate's
    // start would prove nothing.
    ASSERT_GT(game().getGameManager()->score.noteCount, 0);

    openChapter(*this, 1);
    EXPECT_EQ(selectedGate(), 10);
    EXPECT_THAT(shownSongs(), ElementsAre(true, false, true));
    startRun(*this);
    // Checked before the first note, because points carried over from the free play would be added
    // to the gate's result.
    EXPECT_EQ(game().getGameManager()->score, Score());
    // The return value is the number of songs played in the run.
    EXPECT_EQ(playRunPerfectly(*this), 2);

    hearGuide(*this);
    screenshot("score_items_won");
    tap("sure");
    advance(4);
    screenshot("score_gate_passed");
    EXPECT_EQ(pictureOf("game_status"), "common_mark/tzwc.png");
    EXPECT_EQ(textOf("panel_award_item_2/text_award_name"), "300");
    // The score sent to the server must be the one on the screen; the trailing comma keeps a
    // longer number from matching.
    EXPECT_THAT(proxy.requests("/gate/10/result").at(0).body,
                HasSubstr("\"multipleScore\" : " + textOf("dec_back/score") + ","));
    EXPECT_EQ(user().getCurrentChallengeGate(), 10);
    passScoreScene(*this);
    waitForScene(RScene::EScene_ChallengeMode);
    EXPECT_EQ(stateOf(10), "challenge_mode/gate_state_pass.png");
    expectClientMatchesServer(*this);
}

TEST_F(Challenge, AGateThatIsLostInItsSecondSongPaysNothing) {
    // 14 passed gates make the fifth gate of chapter 2 the next one.
    logInAt(14, 4);
    const int gold = user().getGold();
    openChapter(*this, 2);
    startRun(*this);
    playSongPerfectly(*this);
    settle();
    // The first song is played perfectly and the second gets no touches, so the loss comes from
    // the second alone.
    letSongPass(*this);

    EXPECT_THAT(hearResult(*this), ElementsAre(HasSubstr("try again")));
    advance(3);
    screenshot("score_gate_failed");
    EXPECT_EQ(pictureOf("game_status"), "common_mark/tzsb.png");
    EXPECT_FALSE(isShown("panel_award"));
    EXPECT_EQ(user().getGold(), gold);
    passScoreScene(*this);
    waitForScene(RScene::EScene_ChallengeMode);
    EXPECT_EQ(selectedGate(), 5);
    // A lost gate stays selected and unmarked, ready for another try.
    EXPECT_EQ(stateOf(5), "open");
    expectClientMatchesServer(*this);
}

TEST_F(Challenge, IsPlayableOnASquarerScreen) {
    // The game is started with the 4:3 frame before the login, so the scenes that follow are all
    // laid out for it.
    start({.framePixels = {1024, 768}});
    // The next gate is 20, the tenth of chapter 2, whose three songs fill all the song panels.
    logInAt(19, 6);
    user().getCurrentEquipMutable().clear();
    enterMode(*this, RScene::EScene_ActivityMode);
    screenshot("events_4x3");
    tapBack(*this);
    enterMode(*this, RScene::EScene_ChallengeChapter);
    screenshot("chapters_4x3");
    tapBack(*this);
    openChapter(*this, 2);
    advance(1);
    screenshot("gates_4x3");
    startRun(*this);
    EXPECT_EQ(playRunPerfectly(*this), 3);
    hearResult(*this);
    advance(4);
    screenshot("score_4x3");
    EXPECT_EQ(user().getCurrentChallengeGate(), 20);
}

TEST_F(Challenge, GemsPassAGateUntilTheyRunShort) {
    logInAt(13, 4, 294);
    openChapter(*this, 2);
    advance(1);
    screenshot("gates");
    tapAndSettle("button_unlock");
    EXPECT_TRUE(showsText("Spend 150 Gems"));
    tapAndSettle("button_yes");

    EXPECT_EQ(user().getCurrentChallengeGate(), 14);
    // 294 less 150 is 144, so passing the gate brought in 5 more. The 149 left are one short of
    // another 150.
    EXPECT_EQ(user().getBrokenChart(), 149);
    EXPECT_EQ(selectedGate(), 5);
    EXPECT_EQ(stateOf(4), "challenge_mode/gate_state_pass.png");
    EXPECT_EQ(stateOf(5), "open");

    tapAndSettle("button_unlock");
    // The second tap brings up a different dialog, without a price to confirm, and the request
    // count below stays at one.
    EXPECT_FALSE(showsText("Spend"));
    tapAndSettle("button_cancel");
    EXPECT_EQ(proxy.requests("/unlock").size(), 1U);
    expectClientMatchesServer(*this);
}

TEST_F(Challenge, AGateAboveThePlayersLevelIsShownAndExplainedButCannotBeStarted) {
    // Gate 16, the sixth of chapter 2, is next in order but asks for level 5, and the player has
    // level 4.
    logInAt(15, 4, 500, Guide::Fresh);
    openChapter(*this, 2);
    EXPECT_THAT(hearGuide(*this), testing::IsEmpty()) << "the entry past the lessons says nothing";
    selectGate(*this, 5);
    selectGate(*this, 6);
    EXPECT_THAT(hearGuide(*this), ElementsAre(HasSubstr("needs a higher level")));
    // Moving away and back selects the locked gate a second time, which must not repeat the
    // explanation.
    selectGate(*this, 5);
    selectGate(*this, 6);
    EXPECT_THAT(hearGuide(*this), testing::IsEmpty()) << "once";
    advance(1);
    screenshot("gates_locked");
    EXPECT_EQ(stateOf(6), "challenge_mode/gate_state_lock.png");
    EXPECT_EQ(textOf("text_level_value"), "5");
    EXPECT_FALSE(isShown("start_panel"));
    EXPECT_FALSE(isShown("button_unlock"));
}

TEST_F(Challenge, AGateWithoutChartsOrAnUnknownChapterStartsNothing) {
    logInAt(0, 1);
    // The cached gate loses its charts after the login and before the chapter opens, so the scene
    // meets a first gate with nothing to play.
    stores().getChallengeCache()->getChallengeById(1)->getGatesMutable().front().setSchemes({});
    openChapter(*this, 1);
    dismissGuide(*this);
    tapAndSettle("content/button_start");
    EXPECT_THAT(proxy.requests("/start"), testing::IsEmpty());

    returnToHub(*this);
    // Written straight into the manager because the chapter scene offers no chapter 12. The scene
    // must open without a start panel, and the way back must still work.
    game().getGameManager()->challengeGate = {12, 0};
    goToScene(RScene::EScene_ChallengeMode);
    EXPECT_FALSE(isShown("start_panel"));
    returnToHub(*this);
}

TEST_F(Challenge, ChaptersAfterTheTenthPlayNoMusic) {
    logInAt(100, 30);
    // A copy of chapter 3 is stored under id 11, which gives the scene a complete chapter beyond
    // the tenth.
    model::Challenge eleventh = *stores().getChallengeCache()->getChallengeById(3);
    (*stores().getChallengeCache()->getChallenges())[11] = eleventh.setId(11);
    game().getGameManager()->challengeGate = {11, 1};
    goToScene(RScene::EScene_ChallengeMode);
    advance(1);
    EXPECT_TRUE(isShown("start_panel"));
    // The lookup gives null for this chapter, and the converter must then hold no music, while the
    // gate itself can still be started.
    EXPECT_EQ(game().getBackGroundMusicByType(EBGM_ChallengeHard), nullptr);
    EXPECT_EQ(game().getMusicConverter()->getMusic(), nullptr);
    base::takeMissingResources();  // the chapter's own pictures were never drawn
}

}  // namespace

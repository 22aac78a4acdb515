/*
 * Follows the story chapter from its title page through four gates and their films to the
 * chapter's result and back to the hub, and then the ways it can go wrong: films switched off or
 * missing, replies lost, and scores of unknown charts. The player's current gate ties the scenes
 * together, so it is checked between the steps. The last test takes the chapter's sum and its
 * counting apart from the scenes.
 */
#include <filesystem>

#include "core/GameManager.h"
#include "core/Preference.h"
#include "model/ModeRecords.h"
#include "net/json/RecordUtil.h"
#include "scenes/story/ChapterTally.h"
#include "support/ClientTest.h"
#include "support/Fingers.h"
#include "support/steps/HubSteps.h"
#include "support/steps/ScoreSteps.h"
#include "support/steps/SongSteps.h"
#include "support/steps/StorySteps.h"
#include "ui/guide/RUIComGuide.h"

namespace {

using namespace support;
using testing::ElementsAre;

constexpr const char* kScoresPath = "/user/story";
constexpr int kPicturedLine = 3;

model::UserStory song(int chart, int score, int accuracy) {
    return model::UserStory().setSchemeId(chart).setScore(score).setSpecialtyScore(accuracy);
}

class Story : public ClientTest {
protected:
    // Starts the play of the current gate and ends it perfectly. The equipment is taken off after
    // the start and put back afterwards, so the user's record is unchanged once the helper
    // returns.
    void clearGate() {
        startStoryPlay(*this);
        // Without particles a play takes a fraction of the time.
        const auto worn = std::exchange(user().getCurrentEquipMutable(), {});
        playSongPerfectly(*this);
        user().setCurrentEquip(worn);
    }

    void declineToTryAgain() {
        tapAndSettle("button_ok_mid");
        tapAndSettle("button_cancel");
    }

    void loseFilm(int section) {
        // The removal must succeed, which proves that the file was there and that its path is
        // right. A failed assertion leaves this helper but not the calling test.
        ASSERT_TRUE(std::filesystem::remove(game().getDocumentDir() + "flash/section_" + std::to_string(section) +
                                            "/config.json"));
    }

    void watch(int section) {
        // The callback runs at every line of the film, so silence at a single line fails the test.
        // Reading the loudness also clears it for the next line.
        const auto lines = watchFilm(*this, [&](int line) {
            EXPECT_GT(takeLoudness(), 0);
            if (line == kPicturedLine) {
                screenshot("story_film_" + std::to_string(section));
            }
        });
        EXPECT_EQ(lines.size(), 6U) << section;
    }

    RScene::EScene shownScene() const { return scene()->getSceneModel(); }
};

TEST_F(Story, AWholeChapterLeadsToItsResultAndBackToTheHub) {
    logInAsNewPlayer(*this);
    enterMode(*this, RScene::EScene_BeforeStory);
    screenshot("before_story");
    tap("panel_enter");
    advance(0.6F);
    screenshot("before_story_opening");
    // The films are numbered by their place: 0 before the first gate, 1 to 4 after the gates and 5
    // after the chapter's result.
    watch(0);

    int total = 0;
    for (int gate = 1; gate <= 4; ++gate) {
        ASSERT_EQ(shownScene(), RScene::EScene_StoryMode);
        ASSERT_EQ(user().getCurrentStoryGate(), gate);
        clearGate();
        if (gate == 1) {
            hearResult(*this);
            advance(2);
            screenshot("score_story");
        }
        passScoreScene(*this);
        // Each score is cut to a whole number before it is added, as the chapter's result does:
        // two scores of 1000.9 make 2000 and not 2001.
        total += static_cast<int>(game().getGameManager()->score.multipleScore);
        watch(gate);
    }

    ASSERT_EQ(shownScene(), RScene::EScene_StoryMark);
    advance(2);
    EXPECT_EQ(textOf("defen/score"), std::to_string(total));
    EXPECT_EQ(textOf("jishu/score_pro"), "100.0");
    EXPECT_EQ(findAll("music_pic").size(), 4U);
    screenshot("story_mark");

    tap("button_continue");
    EXPECT_FALSE(isShown("UserInfoDisplay"));
    watch(5);
    EXPECT_EQ(shownScene(), RScene::EScene_Main);

    openStoryChapter(*this);
    // Opening the story again after a finished chapter moves the player past gate 5 to gate 6.
    EXPECT_EQ(user().getCurrentStoryGate(), 6);
    expectClientMatchesServer(*this);
}

TEST_F(Story, WithFilmsSwitchedOffTheScenesLeaveDirectly) {
    logInAsNewPlayer(*this);
    game().getPreference()->skipPrologueEnabled(true);
    enterMode(*this, RScene::EScene_BeforeStory);
    tap("panel_enter");
    // Stepping stops as soon as the scene begins to turn, so the check below looks at the very
    // moment at which a film would otherwise be playing.
    stepUntil([&] { return game().isTurningScene(); }, 1.5F);
    EXPECT_FALSE(isShown("StoryPlayer"));
    waitForScene(RScene::EScene_StoryMode);

    goToScene(RScene::EScene_StoryMark);
    settle();
    tap("button_continue");
    EXPECT_FALSE(isShown("StoryPlayer"));
    waitForScene(RScene::EScene_Main, 2);
}

TEST_F(Story, AMissingFilmEndsAsSoonAsItIsStartedAndNoSooner) {
    logInAsNewPlayer(*this);
    for (const int section : {0, 1, 5}) {
        loseFilm(section);
    }
    // Waits two seconds and expects the scene to stay, then taps and expects the next one. A
    // missing film must not count as finished before the player has asked for it.
    const auto staysUntilTapOn = [&](const char* button, RScene::EScene next) {
        const RScene::EScene waiting = shownScene();
        advance(2);
        ASSERT_EQ(shownScene(), waiting);
        tap(button);
        waitForScene(next, 4);
    };

    enterMode(*this, RScene::EScene_BeforeStory);
    staysUntilTapOn("panel_enter", RScene::EScene_StoryMode);
    clearGate();
    hearResult(*this);
    staysUntilTapOn("button_continue", RScene::EScene_StoryMode);
    EXPECT_EQ(user().getCurrentStoryGate(), 2);
    goToScene(RScene::EScene_StoryMark);
    staysUntilTapOn("button_continue", RScene::EScene_Main);
}

TEST_F(Story, TheTitlePageCanBeTappedAgainAfterALostReply) {
    logInAsNewPlayer(*this);
    enterMode(*this, RScene::EScene_BeforeStory);
    // The server has started the chapter, but the client still stands at gate 0. The second tap
    // therefore repeats a start that the server already knows, and both must agree in the end.
    proxy.on("/stories/start", Fault::dropAfter());
    tapAndSettle("panel_enter");
    EXPECT_EQ(user().getCurrentStoryGate(), 0);
    declineToTryAgain();

    tap("panel_enter");
    skipFilm(*this);
    EXPECT_EQ(shownScene(), RScene::EScene_StoryMode);
    expectClientMatchesServer(*this);
}

TEST_F(Story, TheResultCanBeLeftAfterAFailedRequest) {
    logInAsNewPlayer(*this);
    // The request is lost before it reaches the server, so the scene has no scores to show. It
    // must still offer its way out.
    proxy.on(kScoresPath, Fault::dropBefore());
    goToScene(RScene::EScene_StoryMark);
    settle();
    declineToTryAgain();
    screenshot("story_mark_without_scores");

    tap("button_continue");
    skipFilm(*this);
    EXPECT_EQ(shownScene(), RScene::EScene_Main);
}

TEST_F(Story, TheResultSumsEveryScoreAndShowsOnlyTheFirstFourKnownCharts) {
    logInAsNewPlayer(*this);
    game().getRUIComGuide()->initGuidePos({});
    // The scores add up to 100 + 20 + 3 + 0 + 4000 = 4123, unknown charts included. The accuracies
    // make 323, which is divided by the four places and not by the five songs, and cut: 80.
    const std::vector scores{song(11, 100, 59), song(-1, 20, 90), song(32, 3, 75), song(999, 0, 0), song(41, 4000, 99)};
    proxy.on(kScoresPath, Fault::answer(RecordUtil::toJSON(scores)));
    goToScene(RScene::EScene_StoryMark);
    EXPECT_THAT(hearGuide(*this), ElementsAre(testing::StartsWith("A whole chapter!")));
    advance(1);

    EXPECT_EQ(textOf("defen/score"), "4123");
    EXPECT_EQ(textOf("jishu/score_pro"), "80.0");
    // Charts -1 and 999 are unknown and leave their places empty instead of letting later songs
    // move up. Chart 41 comes fifth and has no place, though it counts in the sums.
    EXPECT_THAT((std::array{isShown("music_1"), isShown("music_2"), isShown("music_3"), isShown("music_4")}),
                ElementsAre(true, false, true, false));
    // An accuracy of 59 earns no mark here, while 75 does.
    EXPECT_FALSE(isShown("evaluation_1"));
    EXPECT_TRUE(isShown("evaluation_3"));
}

TEST(ChapterTally, CountsUpInStepsAndRestsOnItsTargets) {
    // The targets are 50000 and 31 / 4, cut to 7. The score rises by 23450 a step and the accuracy
    // by 3, and the third step would overshoot both, to 70350 and 9, so each stops at its target.
    // A further step changes nothing.
    ChapterTally tally({song(11, 20000, 10), song(21, 30000, 21)});
    std::vector<std::string> shown;
    for (int frame = 0; frame < 4; ++frame) {
        tally.countUp();
        shown.push_back(tally.scoreText() + " " + tally.accuracyText());
    }
    EXPECT_THAT(shown, ElementsAre("23450 3.0", "46900 6.0", "50000 7.0", "50000 7.0"));
}

}  // namespace

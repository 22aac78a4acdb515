/*
 * Takes a newly installed game from the download through the first login and the guide to the
 * first song, which is then hit perfectly, hit too early or missed altogether. The steps build on
 * each other: download(), meetTheHub() and followTheGuideToTheFirstSong() each begin on the screen
 * where the one before ended, and a song comes last. Each test copies the server's user before and
 * after the song, so that awards are judged by what was stored. Numbered pictures are saved on the
 * way.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/widgets/PageView.h"
#include "play/MusicPlayer.h"
#include "support/Fingers.h"
#include "support/GameTest.h"
#include "support/Logins.h"
#include "support/steps/HubSteps.h"
#include "support/steps/RunSteps.h"
#include "support/steps/ScoreSteps.h"

namespace {

using namespace support;

/// `scripts/run` shows what this prints, when there is no display.
class Newcomer : public GameTest {
protected:
    // The counter rises before it is used, so the first picture is "newcomer_1_logo", or
    // "newcomer_early_1_logo" after namePicturesAfter("early").
    void show(const std::string& what) {
        _shown.push_back(_pictureNames + std::to_string(++_pictures) + "_" + what);
        screenshot(_shown.back());
    }

    // The names are kept without their ending, which is added here.
    void printPictureNames() const {
        std::printf("Screenshots, in %s:\n", screensFolder().c_str());
        for (const std::string& name : _shown) {
            std::printf("  %s.png\n", name.c_str());
        }
    }

    /// The journeys run side by side, and each saves its pictures under names of its own.
    void namePicturesAfter(const std::string& journey) { _pictureNames = "newcomer_" + journey + "_"; }

    void download() {
        start({.downloaded = false});
        // The logo gives way to the download screen, so its picture is taken before waiting for
        // the button.
        advance(1);
        show("logo");
        waitFor("updateBtn");
        settle();
        show("download");
        reachStartScreen(*this);
    }

    // The start panels are left open at login for the sake of the first picture, and closed before
    // the guide is heard. A fresh guide must have something to say, or the test fails.
    void meetTheHub() {
        logInAsNewPlayer(*this, Guide::Fresh, kNewPlayerNickname, StartPanels::Open);
        show("first_award");
        closeStartPanels(*this);
        EXPECT_THAT(hearGuide(*this), testing::Not(testing::IsEmpty()));
        show("hub");
    }

    /// Each carousel already stands where the guide points.
    void followTheGuideToTheFirstSong() {
        tapAndSettle("panel_tiaozhan/image");
        dismissGuide(*this);
        show("chapters");
        tap(find<engine::PageView>("pageview_chapter")->getCurrentPage());
        waitForScene(RScene::EScene_ChallengeMode);
        hearGuide(*this);
        show("stages");
        startRun(*this);
    }

    // Zero taps each note on time and a negative lateness taps ahead of it. Ends on the score
    // scene, because the tests read their numbers from its texts.
    void playTheSong(double latenessMs = 0) {
        constexpr int kComboOnPicture = 5;
        startSong(*this);
        bool hasPicture = false;
        finishSong(*this, latenessMs, [&] {
            // The combo can stand at 5 for several calls, and the exchange lets only the first
            // take a picture. It is reached only at that combo, so a song that never gets there
            // has no "play" picture.
            if (musicPlayer().getCombo() == kComboOnPicture && !std::exchange(hasPicture, true)) {
                show("play");
            }
        });
        hearResult(*this);
        advance(4);
        show("score");
    }

    /// Lets every note of the song go by and taps through the score scene's dialogs; returns what was said.
    std::vector<std::string> missTheSong() {
        letSongPass(*this);
        auto said = hearResult(*this);
        advance(4);
        show("missed");
        return said;
    }

private:
    // Stays as it is in a test that does not call namePicturesAfter().
    std::string _pictureNames = "newcomer_";
    int _pictures = 0;
    std::vector<std::string> _shown;
};

TEST_F(Newcomer, PlaysTheFirstSong) {
    download();
    meetTheHub();
    // Copied after the start panels are closed and before the song, so that the gains below are
    // the song's alone.
    const model::User before = server().user(user().getId());
    followTheGuideToTheFirstSong();
    playTheSong();

    const model::User stored = server().user(user().getId());
    EXPECT_EQ(textOf("score_pro"), "100.00");
    EXPECT_EQ(stored.getCurrentChallengeGate(), 1);
    EXPECT_GT(stored.getGold(), before.getGold());
    EXPECT_GT(stored.getExperience(), before.getExperience());

    // Has to come before passScoreScene(), since these texts are read from the score scene.
    std::printf("%s hit %s notes with an accuracy of %s %% and scored %s.\n", stored.getNickname().c_str(),
                textOf("perfect_number").c_str(), textOf("score_pro").c_str(), textOf("dec_back/score").c_str());
    std::printf("The server stored: stage %d passed, %d Gold (+%d), %d experience (+%d).\n",
                stored.getCurrentChallengeGate(), stored.getGold(), stored.getGold() - before.getGold(),
                stored.getExperience(), stored.getExperience() - before.getExperience());
    printPictureNames();

    passScoreScene(*this);
    expectClientMatchesServer(*this);
}

/// Each note is a Bad, a fifth of a second early: the accuracy earns no grade, and yet every note was hit.
TEST_F(Newcomer, PassesTheFirstLessonByTappingEveryNoteEarly) {
    // The song helpers take a lateness, hence the minus sign for an early tap.
    constexpr double kEarlyForABadMs = -200;
    constexpr float kLowestGradedAccuracy = 60;
    namePicturesAfter("early");
    download();
    meetTheHub();
    const model::User before = server().user(user().getId());
    followTheGuideToTheFirstSong();
    playTheSong(kEarlyForABadMs);

    const model::User stored = server().user(user().getId());
    // Makes sure that no note was missed or graded better, so the pass below rests on Bads alone.
    EXPECT_EQ(textOf("bad_number"), textOf("total_notes_number"));
    // Too low for a grade, yet the award panel is shown, the gate counts as passed and the gold
    // grows.
    EXPECT_LT(game().getGameManager()->score.professionScore, kLowestGradedAccuracy);
    EXPECT_TRUE(isShown("panel_award"));
    EXPECT_EQ(stored.getCurrentChallengeGate(), 1);
    EXPECT_GT(stored.getGold(), before.getGold());

    passScoreScene(*this);
    expectClientMatchesServer(*this);
}

// The counterpart to the early taps: with no note hit, the server must keep gate, gold and
// brokenChart as they were before the song.
TEST_F(Newcomer, FailsTheFirstLessonByMissingEveryNote) {
    namePicturesAfter("missing");
    download();
    meetTheHub();
    const model::User before = server().user(user().getId());
    followTheGuideToTheFirstSong();
    const std::vector<std::string> said = missTheSong();

    const model::User stored = server().user(user().getId());
    EXPECT_EQ(textOf("miss_number"), textOf("total_notes_number"));
    EXPECT_FALSE(isShown("panel_award"));
    EXPECT_EQ(textOf("dec_back/score_pro"), "–") << "a failed run's score panel is left as it was";
    // The words depend on the head image that the player wears, so they are looked up and not
    // written out here.
    auto lines = game().getSpecialPeopleWords(stored.getCurrentHeadImage());
    EXPECT_THAT(said, testing::Contains(lines[MultiLanguage::ECharacterLine_PlayFail]));
    EXPECT_THAT(said, testing::Not(testing::Contains(lines[MultiLanguage::ECharacterLine_PlayPerfect])));
    EXPECT_EQ(stored.getCurrentChallengeGate(), 0);
    EXPECT_EQ(stored.getGold(), before.getGold());
    EXPECT_EQ(stored.getBrokenChart(), before.getBrokenChart());

    passScoreScene(*this);
    // A failed run leads back to the stages; the comparison waits until that scene is reached.
    waitForScene(RScene::EScene_ChallengeMode);
    expectClientMatchesServer(*this);
}

}  // namespace

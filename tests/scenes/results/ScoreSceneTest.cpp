/*
 * Plays charts to their end and checks the score scene: the numbers and pictures it shows, what
 * the guide says, what the reply unlocks or pays, and how the player gets out when the reply
 * fails. The result is sent when the score scene is reached, so a test queues its fault before it
 * clears the chart. Many tests close by comparing the client's state with the server's, which
 * catches a reward that was applied on one side only.
 */
#include "core/GameManager.h"
#include "core/Preference.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "net/client/RemoterServers.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "support/ClientTest.h"
#include "support/Fingers.h"
#include "support/steps/ScoreSteps.h"
#include "support/steps/SongSteps.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kEasyChart = 11;
constexpr int kNormalChart = 12;
constexpr const char* kResultPath = "/scheme/result";

class ScoreScene : public ClientTest {
protected:
    // The play is begun with the server before it is opened on the client, without a visit to the
    // prop panel and so with no props.
    void beginFreePlay(int schemeId) {
        servers().beginGame_FreeMode(schemeId, {}, {});
        openFreePlay(*this, schemeId);
    }

    /// Up to the moment at which the result is sent.
    void clearEasyChart() {
        beginFreePlay(kEasyChart);
        playSongPerfectly(*this);
        waitForScene(RScene::EScene_ScoreMark);
    }

    // The chart must be in the cache, as the lookup gives null for one that is not and the result
    // is used unchecked.
    bool isUnlocked(int schemeId) const {
        return stores().getMusicCache()->getSchemeScoreByID(schemeId)->getUnlockFlag();
    }
    static std::string pictureOf(std::string_view path) { return find<engine::ImageView>(path)->getPictureName(); }
};

TEST_F(ScoreScene, CountsUpAClearedChartAndTellsOfTheOneItUnlocked) {
    logInAsNewPlayer(*this);
    clearEasyChart();
    const Score score = game().getGameManager()->score;

    EXPECT_THAT(hearResult(*this), testing::Contains(HasSubstr("The Normal chart of \"Firefly Waltz\" is now open")));
    // The numbers count up, so they are compared only after they have had time to reach their
    // final values.
    advance(4);
    screenshot("score_cleared");
    EXPECT_EQ(pictureOf("game_status"), "common_mark/gqwc.png");
    EXPECT_EQ(pictureOf("pro_level"), "evaluation/pro_level_" + std::to_string(score.honour) + ".png");
    // The score is shown cut to a whole number and not rounded.
    EXPECT_EQ(textOf("dec_back/score"), std::to_string(static_cast<int>(score.multipleScore)));
    EXPECT_EQ(textOf("score_pro"), "100.00");
    EXPECT_EQ(textOf("perfect_number"), std::to_string(score.noteCount));
    EXPECT_TRUE(isShown("allcombo"));
    EXPECT_TRUE(isShown("panel_award_item_1"));
    EXPECT_TRUE(isUnlocked(kNormalChart));

    // Earlier events are taken away first, so that the text found below comes from the share
    // button.
    takeKitEvents();
    tap("button_share");
    EXPECT_THAT(takeKitEvents(), HasSubstr("Sprout just made the garden bloom"));
    expectClientMatchesServer(*this);
}

TEST_F(ScoreScene, TheGuidesOwnWordsReplaceTheUnlockMessageOnce) {
    logInAsNewPlayer(*this, Guide::Fresh);
    clearEasyChart();
    // The match is exact: a single text, and it is the guide's own, so the unlock message is
    // missing. The next clear, of chart 21, finds the guide's words spent and brings the message
    // back.
    EXPECT_THAT(hearResult(*this), ElementsAre(HasSubstr("You cleared \"Firefly Waltz\" on Easy")));

    beginFreePlay(21);
    playSongPerfectly(*this);
    EXPECT_THAT(hearResult(*this), testing::Contains(HasSubstr("\"Dewdrop Parade\" is now open")));
}

TEST_F(ScoreScene, TellsOfAnUnlockOnlyWhenTheReplyMadeIt) {
    constexpr int kTrialChart = 72;
    logInAsSamplePlayer(*this);
    startFreePlay(*this, kTrialChart);
    // A Normal chart that is only on trial opens nothing, even for one who owns the chart above it.
    stores().getMusicCache()->grantScheme(kTrialChart + 1, false);
    playSongPerfectly(*this);

    // The chart above is in the cache but locked. Both the message and the flag are checked, since
    // either could change without the other.
    EXPECT_THAT(hearResult(*this), testing::Not(testing::Contains(HasSubstr("Hard chart"))));
    EXPECT_FALSE(isUnlocked(kTrialChart + 1));
}

TEST_F(ScoreScene, GoesStraightBackToTheStoryForOneWhoSkipsItsFilms) {
    logInAsSamplePlayer(*this);
    game().getPreference()->skipPrologueEnabled(true);
    // Kept from before the play, because a cleared story gate moves the player on by one.
    const int gate = user().getCurrentStoryGate();
    startStoryPlay(*this);
    playSongPerfectly(*this);
    passScoreScene(*this);

    // The short limit leaves no room for a film between the score and the story.
    waitForScene(RScene::EScene_StoryMode, 3);
    EXPECT_EQ(user().getCurrentStoryGate(), gate + 1);
    EXPECT_THAT(proxy.requests("/result").at(0).path, HasSubstr("/1/"));
}

TEST_F(ScoreScene, ComfortsAfterAFailedChart) {
    logInAsSamplePlayer(*this);
    beginFreePlay(13);
    letSongPass(*this);
    waitForScene(RScene::EScene_ScoreMark);
    advance(4);
    screenshot("score_failed");

    // A failed chart gets exactly one text.
    EXPECT_EQ(hearResult(*this).size(), 1U);
    EXPECT_EQ(pictureOf("game_status"), "common_mark/yzsb.png");
    for (const char* mark : {"allcombo", "zimu", "pro_level", "confetti"}) {
        EXPECT_FALSE(isShown(mark)) << mark;
    }
    expectClientMatchesServer(*this);
}

TEST_F(ScoreScene, ALevelUpFillsTheBarAndStartsItAnew) {
    const int userId = logInAsNewPlayer(*this);
    const std::vector<int> levels = game().getLevelExpTable();
    // One point short of the threshold at levels[4], so whatever experience the clear earns lifts
    // the player to level 5.
    server().changeUser(userId, [&](model::User& user) { user.setLevel(4).setExperience(levels[4] - 1); });
    // The change was made on the server, and the client learns of it by logging in anew.
    logInAgain(*this);
    clearEasyChart();

    waitFor("level_number");
    // This moment lies between the full bar and its new start. The check of the level number and
    // the nearly full bar depends on it.
    advance(1.9F);
    screenshot("score_level_up");
    EXPECT_EQ(textOf("level_number"), "5");
    EXPECT_GT(find<engine::LoadingBar>("exp_progress")->getPercent(), 99);
    advance(3);
    EXPECT_FALSE(isShown("level_number"));
    // The bar shows the share of the new level alone: with thresholds of 100 and 200, an
    // experience of 130 would stand at 30 percent.
    EXPECT_NEAR(find<engine::LoadingBar>("exp_progress")->getPercent(),
                100.0 * (user().getExperience() - levels[4]) / (levels[5] - levels[4]), 0.01);
    EXPECT_THAT(hearResult(*this), testing::Contains(HasSubstr("A new level")));
}

TEST_F(ScoreScene, AResultWhoseReplyIsLostIsSentAgainAndPaidOnce) {
    const int userId = logInAsNewPlayer(*this);
    const int goldBefore = user().getGold();
    // The server handles the request and only the reply is lost, so the gold is paid there while
    // the client knows nothing of it.
    proxy.on(kResultPath, Fault::dropAfter());
    clearEasyChart();

    settle();
    const int paidGold = server().user(userId).getGold();
    EXPECT_GT(paidGold, goldBefore);
    EXPECT_EQ(user().getGold(), goldBefore);
    tapAndSettle("button_ok_mid");
    screenshot("score_connection_lost");
    // Agreeing to try again sends the same result a second time. The server must answer it without
    // paying again, and the client then catches up to the amount paid first.
    tap("button_yes");
    hearResult(*this);

    EXPECT_EQ(proxy.requests(kResultPath).size(), 2U);
    EXPECT_EQ(user().getGold(), paidGold);
    EXPECT_EQ(server().user(userId).getGold(), paidGold);
    expectClientMatchesServer(*this);
}

TEST_F(ScoreScene, ARefusedResultUnlocksNothingAndStillLetsThePlayerLeave) {
    logInAsNewPlayer(*this);
    proxy.on(kResultPath, Fault::refuse(100001));
    clearEasyChart();
    settle();
    tap("button_ok_mid");

    // Without an accepted result there is nothing to tell, so leaving the scene passes no text at
    // all.
    EXPECT_THAT(passScoreScene(*this), IsEmpty());
    EXPECT_FALSE(isUnlocked(kNormalChart));
    waitForScene(RScene::EScene_FreeMode);
}

// As a lost play can earn: an empty box of rewards would look like one that failed to load.
TEST_F(ScoreScene, AnAwardOfNothingShowsNoRewards) {
    logInAsNewPlayer(*this);
    // The list holds one award, but that award is empty. A check for an empty list alone would
    // still open the box.
    proxy.on(kResultPath, Fault::answer(R"({"honour": 3, "awards": [{}]})"));
    clearEasyChart();
    hearGuide(*this);
    EXPECT_FALSE(isShown("panel_award"));
    EXPECT_TRUE(isShown("button_continue"));
}

TEST_F(ScoreScene, ThreeAwardsGrantNothingAndSoShowNothing) {
    logInAsNewPlayer(*this);
    const std::string award = R"({"gold": 5, "props": [{"id": 4, "count": 1}]})";
    // The three awards are alike and each has gold and a prop, so it is their number that keeps
    // them from being granted.
    proxy.on(kResultPath, Fault::answer(R"({"honour": 3, "awards": [)" + award + "," + award + "," + award + "]}"));
    clearEasyChart();

    // The unlock message still comes, because it does not depend on the awards.
    EXPECT_THAT(hearGuide(*this), ElementsAre(HasSubstr("is now open")));
    EXPECT_FALSE(isShown("panel_award"));
    EXPECT_FALSE(isShown("sure"));
}

}  // namespace

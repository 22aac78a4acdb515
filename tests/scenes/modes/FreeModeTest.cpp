/*
 * Browses, ranks and plays songs in the free mode. The fixture opens the song list and the ranking
 * board, and reads board rows through their tags, which hold user ids. Tests shape the server's
 * data before the login or the cached data before the scene opens, and the proxy replaces answers
 * where a request should fail or return odd data. Chart ids join song and difficulty: 32 is song 3
 * at its second difficulty, the button level_btn_1.
 */
#include "core/GameManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/PageView.h"
#include "net/json/RecordUtil.h"
#include "net/stores/Footprint.h"
#include "net/stores/FriendCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/RankingsCache.h"
#include "net/stores/UserCache.h"
#include "support/ClientTest.h"
#include "support/Fingers.h"
#include "support/steps/HubSteps.h"
#include "support/steps/ScoreSteps.h"
#include "support/steps/ShopSteps.h"
#include "support/steps/SongSteps.h"

using namespace support;
using testing::Contains;
using testing::IsEmpty;

namespace {

class FreeMode : public ClientTest {
protected:
    void enter() {
        enterMode(*this, RScene::EScene_FreeMode);
        settle();
    }
    // The board is reached in three taps: the current chart's top places, then the full list, then
    // the wanted tab. It therefore needs a selected song and a closed board.
    void openBoard(const std::string& tab) {
        tapAndSettle("button_paihang");
        tapAndSettle("button_more");
        tapAndSettle(tab);
    }
    // Gives the ids in the order of the rows, so a test can check both who is listed and at which
    // place.
    static std::vector<int> listedUsers() {
        std::vector<int> ids;
        for (const engine::Node* row : findAll("ranklist_exp")) {
            ids.push_back(row->getTag());
        }
        return ids;
    }
    // Finds the row by user id and not by position. Tests call it afresh after each change, as the
    // board may have built new rows by then.
    static engine::ImageView* actionOf(int userId) {
        const std::vector<engine::Node*> rows = findAll("ranklist_exp");
        const auto row = std::ranges::find(rows, userId, &engine::Node::getTag);
        return engine::child<engine::ImageView>(row == rows.end() ? nullptr : *row, "image_status");
    }
    MusicCache& songs() const { return *stores().getMusicCache(); }
};

}  // namespace

TEST_F(FreeMode, ANewPlayerBrowsesHisEasyChartsAndTheMysteryPage) {
    logInAsNewPlayer(*this);
    goToScene(RScene::EScene_FreeMode);
    // Four songs and the mystery page make five entries; the carousel itself holds 21 pages, so
    // its page count says nothing about the number of songs.
    EXPECT_EQ(textOf("text_music_index"), "1/5");
    EXPECT_EQ(find<engine::PageView>("pageview_musiclist")->getPageCount(), 21);
    EXPECT_EQ(findAll("hardlevel/lock").size(), 3);
    EXPECT_EQ(textOf("panel_fenshu/score"), "0");
    screenshot("free_mode_new_player");

    turnCarousel(*this);
    EXPECT_EQ(selectedChart(), 21);
    EXPECT_FALSE(isShown("button_start")) << "a drag that starts on the picture is no tap";
    EXPECT_TRUE(logged("Audition/dewdrop_parade_s.ogg"));

    turnCarousel(*this, -1);
    // Two steps back from the second entry pass the first and wrap around to the last.
    turnCarousel(*this, -1);
    EXPECT_EQ(textOf("text_music_index"), "5/5");
    EXPECT_EQ(textOf("bpm_number"), "??");
    EXPECT_FALSE(isShown("panel_fenshu"));
    advance(3);
    // The first reading is thrown away, so that the second covers just the half second after it
    // and can prove silence.
    takeLoudness();
    advance(0.5F);
    EXPECT_EQ(takeLoudness(), 0);
    screenshot("free_mode_mystery");
    tapAndSettle("button_paihang");
    // The mystery page stands for no particular chart, so no ranking may be requested for it.
    EXPECT_THAT(proxy.requests("rankLists"), IsEmpty());
    openPropSelection(*this);
    // The draw can fall on any of the four easy charts, so the test accepts each of them.
    EXPECT_THAT((std::vector{11, 21, 31, 41}), Contains(game().getGameManager()->schemeId));
}

TEST_F(FreeMode, KeepsTheSongAcrossDifficultiesAndTheChartAcrossVisits) {
    logInAsSamplePlayer(*this);
    enter();
    selectChart(*this, 32);
    // The expected text comes from the cached record, so the check holds whatever score the sample
    // player has.
    EXPECT_EQ(textOf("panel_fenshu/score"), std::to_string(songs().getSchemeScoreByID(32)->getMultipleScore()));
    screenshot("free_mode");
    tapBack(*this);
    waitForScene(RScene::EScene_Main);
    enter();
    // The hub lies between the two visits, so the choice has to outlive the scene.
    EXPECT_EQ(selectedChart(), 32);
    EXPECT_TRUE(find<engine::Button>("level_btn_1")->isHighlighted());

    selectChart(*this, 71);
    EXPECT_TRUE(isShown("tiyan"));
    EXPECT_TRUE(isShown("level_btn_2/lock")) << "a trial song has no record of its hard chart";
    screenshot("free_mode_trial");
}

TEST_F(FreeMode, OpensWithoutTrialsWhenTheirRequestFailsAndStartsNothingWithoutSongs) {
    logInAsSamplePlayer(*this);
    // The remembered chart 72 is from a trial song. With the trial request refused, the list lacks
    // it and must fall back to its first chart, 11.
    stores().getFootprint()->lastFreeSchemeId = 72;
    proxy.on("/experience/query", Fault::refuse(1), FaultyProxy::kAlways);
    enter();
    EXPECT_EQ(selectedChart(), 11);
    EXPECT_EQ(textOf("text_music_index"), "1/7");

    returnToHub(*this);
    // The list is built from the player's records, so without them it is empty and shows 0/0.
    songs().setSchemeScores(std::vector<model::SchemeScore>{});
    enter();
    EXPECT_EQ(textOf("text_music_index"), "0/0");
    tapAt({420, 308});
    tapAndSettle("level_btn_0");
    EXPECT_FALSE(isShown("button_start"));
    screenshot("free_mode_empty");
}

TEST_F(FreeMode, TheBoardMakesAFriendAndSendsHimStamina) {
    logInAsSamplePlayer(*this);
    enter();
    tapAndSettle("button_paihang");
    // A copy, since the board is loaded again further down and its cached entries may change.
    const model::RankingItemA best = stores().getRankingsCache()->getSchemesCache()->getWorld().getTop().at(0);
    const int stranger = best.getUserId();
    // The test needs a leader who is not yet a friend; otherwise the row would offer stamina at
    // once.
    ASSERT_FALSE(stores().getFriendCache()->isFriend(stranger));
    EXPECT_EQ(textOf("rank_1/rankname"), server().user(stranger).getNickname());
    EXPECT_EQ(textOf("rank_1/rankscore"), std::to_string(best.getScore()));
    screenshot("free_mode_top_three");

    openBoard("button_world_ranklist");
    screenshot("free_mode_board");
    // The player's own row must not react to a tap.
    EXPECT_FALSE(actionOf(kSampleUserId)->isTouchEnabled());
    tap(actionOf(stranger));
    settle();
    tapAndSettle("button_yes");
    // The same picture first adds a friend and then sends stamina, so the next tap on it has
    // another effect.
    EXPECT_EQ(actionOf(stranger)->getPictureName(), "ranking/muscle_donate.png");
    EXPECT_THAT(stores().getRankingsCache()->getPowerCache()->getFriends(), Contains(stranger));
    tap(actionOf(stranger));
    settle();
    EXPECT_EQ(actionOf(stranger)->getPictureName(), "ranking/muscle_donated.png");

    tapAndSettle("button_friend_ranklist");
    // The new friend must also head the friends' tab without a new login.
    EXPECT_EQ(listedUsers().at(0), stranger);
    tapAndSettle("ranklist_exp/headimage");
    EXPECT_FALSE(isShown("uc_addfrdbtn")) << "he is a friend now";
    tapAndSettle("uc_closebtn");
    tapAndSettle("button_ranklist_close");
    expectClientMatchesServer(*this);
}

TEST_F(FreeMode, TheBoardSkipsWhatItCannotShow) {
    logInAsSamplePlayer(*this);
    enter();
    user().setProps({1, 4, 7, 8});
    // The leader 424242 is unknown to the client, and the user request below answers with an empty
    // list, so there is no name to show for him.
    model::RankingA board;
    board.setObjectId(11).getWorldMutable().setTop(
        {model::RankingItemA(424242, 8, 900, 99, {}), model::RankingItemA(kSampleUserId, 8, 800, 98, {})});
    proxy.on("rankLists", Fault::answer(RecordUtil::toJSON(board)), FaultyProxy::kAlways);
    proxy.on("/user/users", Fault::answer("[]"), FaultyProxy::kAlways);
    tapAndSettle("button_paihang");
    EXPECT_FALSE(isShown("rank_1"));
    // The player stays at place 2; skipping the leader must not move him up.
    EXPECT_EQ(textOf("rank_2/rankname"), "Aster");

    openBoard("button_friend_ranklist");
    EXPECT_TRUE(isShown("noRanking"));
    screenshot("free_mode_board_empty");
    tapAndSettle("button_world_ranklist");
    EXPECT_EQ(listedUsers(), std::vector{kSampleUserId});
    // In the full list, too, the picture shows the place on the board and not the row's position.
    EXPECT_EQ(find<engine::ImageView>("rank_lable")->getPictureName(), "commom/panel_award/2.png");
}

TEST_F(FreeMode, ALongPressOpensTheSongsCardAndNotThePropSelection) {
    logInAsSamplePlayer(*this);
    enter();
    longPress("music_pic");
    settle();
    EXPECT_TRUE(showsText("The first lights rise"));
    // The release at the end of a long press must not count as a tap, which would open the prop
    // selection.
    EXPECT_FALSE(isShown("button_start"));
}

TEST_F(FreeMode, APlayUnlocksTheNextChartAndMovesThePlayerUpTheBoards) {
    constexpr int kRival = 10003;
    const float rivalsPower = server().user(kRival).getPower();
    server().changeUser(kSampleUserId, [&](model::User& player) {
        // One point below the rival, so the coming play is enough to overtake him.
        player.setPower(rivalsPower - 1);
        for (model::SchemeScore& record : player.getUserSchemeRelationsMutable()) {
            if (const int chart = record.getSchemeId(); chart == 12 || chart == 13) {
                // Chart 12 becomes open and 13 locked, both without a score. The change is made
                // before the login, so the client loads it as the starting state.
                record.setUnlockFlag(chart == 12).setMultipleScore(0).setProfessionScore(0).setHonour(0);
            }
        }
    });
    logInAsSamplePlayer(*this);
    // The power board has to be loaded before the first comparison reads it from the cache.
    openRankings(*this);
    // Compares positions in the world list, where an earlier one is better. A player who is not
    // listed gives the end position and so cannot be ahead. The list is read anew on each call,
    // since the play changes it.
    const auto isAheadOfRival = [&] {
        const std::vector<int>& top = stores().getRankingsCache()->getPowerCache()->getWorld().getTop();
        return std::ranges::find(top, kSampleUserId) < std::ranges::find(top, kRival);
    };
    ASSERT_FALSE(isAheadOfRival());
    goToScene(RScene::EScene_FreeMode);
    selectChart(*this, 12);
    EXPECT_TRUE(isShown("level_btn_2/lock"));
    tapAndSettle("button_paihang");
    // Makes the later first place meaningful: before the play, someone else leads chart 12.
    EXPECT_NE(textOf("rank_1/rankname"), "Aster");

    startFreePlay(*this, 12);
    playSongPerfectly(*this);
    passScoreScene(*this);
    waitForScene(RScene::EScene_FreeMode);
    settle();
    EXPECT_EQ(selectedChart(), 12);
    EXPECT_TRUE(isAheadOfRival());
    // The bar drops the decimals of the power, so the server's value is cut in the same way.
    EXPECT_EQ(textOf("zhanli_score"), std::to_string(static_cast<int>(server().user(kSampleUserId).getPower())));
    screenshot("free_mode_after_play");
    tapAndSettle("button_paihang");
    EXPECT_EQ(textOf("rank_1/rankname"), "Aster");
    // The button that showed a lock before the play now selects chart 13.
    tapAndSettle("level_btn_2");
    EXPECT_EQ(selectedChart(), 13);
    expectClientMatchesServer(*this);
}

TEST_F(FreeMode, TheRecordRanksThePointsWhereTheScoreSceneGradesTheAccuracy) {
    // Nearly every note a great: the points reach a rank, an accuracy near 60 % no letter.
    constexpr double kGreatLatenessMs = 120;
    constexpr int kChart = 11;
    logInAsNewPlayer(*this);
    goToScene(RScene::EScene_FreeMode);
    startFreePlay(*this, kChart);
    startSong(*this);
    finishSong(*this, kGreatLatenessMs);
    hearResult(*this);
    advance(4);
    screenshot("score_all_great");
    const Score score = game().getGameManager()->score;
    // An evaluation below 2 is the case without a letter; the accuracy is printed if the play
    // turns out better than planned.
    ASSERT_LT(score.evaluation, 2) << score.professionScore;
    EXPECT_TRUE(isShown("pro_level"));
    EXPECT_FALSE(isShown("zimu"));

    passScoreScene(*this);
    waitForScene(RScene::EScene_FreeMode);
    settle();
    ASSERT_EQ(selectedChart(), kChart);
    // The record's rank is worked out from the points and not the accuracy, so it can reach 2 or
    // more for the same play. A rank of 3 would need the picture zimu_3.png.
    const int rank = songs().getMultiScoreLevel(score.multipleScore, kChart);
    EXPECT_GE(rank, 2);
    EXPECT_EQ(find<engine::ImageView>("rank_zimu")->getPictureName(),
              "evaluation/zimu_" + std::to_string(rank) + ".png");
    screenshot("free_mode_all_great");
}

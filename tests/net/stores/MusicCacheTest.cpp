/*
 * Checks the store of songs, charts and the player's scores, with most weight on which charts are
 * open. The fixture supplies the catalogue, and its map of locks pairs the id of each chart the
 * player has with whether it is open. Charts come into that map by a score, a grant or a trial,
 * and ending the trial has to separate what was lent from what was earned. The last test covers
 * the limits at which scores and accuracies change grade.
 */
#include <functional>

#include "support/StoresTest.h"

namespace {

using testing::ElementsAre;
using testing::Key;
using MusicCacheTest = support::StoresTest;

model::StudySchemes trialOf(int schemeId) {
    return model::StudySchemes().setResourceId(schemeId);
}

TEST_F(MusicCacheTest, FindsSongsByChartAndAnswersUnknownOnesWithEmptyRecords) {
    EXPECT_EQ(musics.getMusicBySchemeId(21)->getId(), 2);
    EXPECT_EQ(musics.getSchemeBySchemeId(12).getDifficulty(), 2);
    EXPECT_EQ(musics.getSchemeBySchemeId(99), model::Scheme());
    EXPECT_THAT(*musics.getAllMusics(), ElementsAre(Key(0), Key(1), Key(2)));

    // This list replaces the earlier one. Chart 10 belonged to song 1, which is now absent, so the
    // lookup gives a pointer to an empty record and not null.
    musics.setMusics({song(2, {20})});
    EXPECT_EQ(*musics.getMusicBySchemeId(10), model::Music());
}

TEST_F(MusicCacheTest, TheUsersSongsFollowFromHisRecords) {
    // No song has chart 99. Its score is kept all the same, but only chart 21 leads to a song,
    // number 2. A chart without a score gives null, unlike the song and chart lookups.
    musics.setSchemeScores(std::vector{model::SchemeScore().setSchemeId(21), model::SchemeScore().setSchemeId(99)});
    EXPECT_THAT(*musics.getUserMusics(), ElementsAre(Key(2)));
    EXPECT_NE(musics.getSchemeScoreByID(99), nullptr);
    EXPECT_EQ(musics.getSchemeScoreByID(10), nullptr);
}

TEST_F(MusicCacheTest, UnlocksOnlyAnOwnedChartOfTheNextDifficulty) {
    musics.grantMusic(1);
    // Clearing 11 opens 12. Clearing 12 and 13 adds no entry, and 11 stays shut because 10 was not
    // cleared.
    for (const int cleared : {11, 12, 13}) {
        musics.unlockNextScore(cleared);
    }
    EXPECT_EQ(unlocked(), (Locks{{10, true}, {11, false}, {12, true}}));
}

TEST_F(MusicCacheTest, ATrialLeavesThePlayersOwnRecordsAsTheyWere) {
    const model::SchemeScore own(11, false, 900, 80, 2, 3);
    musics.setSchemeScore(own);
    musics.startTrials({trialOf(11), trialOf(20)});
    // The repeat is deliberate: a second start must not take the lent, open state of chart 11 for
    // the player's own.
    musics.startTrials({trialOf(11), trialOf(20)});
    EXPECT_EQ(unlocked(), (Locks{{11, true}, {20, true}}));
    EXPECT_EQ(musics.getSchemeScoreByID(11)->getMultipleScore(), 900);

    musics.delStudySchemes();
    // Chart 11 is back to its shut record, and chart 20, which the player had only on trial, is
    // gone.
    EXPECT_THAT(*musics.getSchemeScores(), ElementsAre(testing::Pair(11, own)));
}

TEST_F(MusicCacheTest, ATrialsUnlocksEndWithItAndWhatWasEarnedMeanwhileStays) {
    constexpr int kTrialScore = 700;
    // As the result of a play with a new best does.
    const auto clear = [&](int schemeId) {
        (*musics.getSchemeScores())[schemeId].setSchemeId(schemeId).setHonour(3);
        if (musics.opensNextWhenCleared(schemeId)) {
            musics.unlockNextScore(schemeId);
        }
    };
    const auto grant = [&] { musics.grantMusic(1); };
    // The order of a clear made on trial and the grant changes nothing.
    const Locks afterEasyClear = {{10, true}, {11, true}, {12, false}};
    // A grant opens only the first chart of the song. Chart 11 is open at the end only if it was
    // so before the trial or chart 10 was cleared.
    const Locks asGranted = {{10, true}, {11, false}, {12, false}};
    const struct {
        const char* what;
        Locks ownedBefore;
        bool trial;
        std::function<void()> steps;
        Locks locks;
    } cases[] = {
        {"trial then grant", {}, true, grant, asGranted},
        {"trial, grant, then an Easy clear", {}, true, [&] { grant(), clear(10); }, afterEasyClear},
        {"trial, an Easy clear, then grant", {}, true, [&] { clear(10), grant(); }, afterEasyClear},
        // A clear of a Normal chart on trial opens no Hard chart.
        {"trial, grant, then a Normal clear", {}, true, [&] { grant(), clear(11); }, asGranted},
        {"trial, a Normal clear, then grant", {}, true, [&] { clear(11), grant(); }, asGranted},
        {"a chart bought alone during its trial, the one before not cleared",
         {},
         true,
         [&] { musics.grantScheme(11, false); },
         {{11, false}}},
        {"a grant without a trial", {}, false, grant, asGranted},
        {"open before the trial, then granted", {{11, true}}, true, grant, {{10, true}, {11, true}, {12, false}}},
    };
    // The cases share one cache, so each has to begin by clearing the player's data.
    for (const auto& each : cases) {
        musics.clearPlayerData();
        for (const auto& [schemeId, open] : each.ownedBefore) {
            musics.setSchemeScore(model::SchemeScore().setSchemeId(schemeId).setUnlockFlag(open));
        }
        if (each.trial) {
            // Song 1's Easy and Normal charts, and a score set on the Normal one.
            musics.startTrials({trialOf(10), trialOf(11)});
            musics.getSchemeScoreByID(11)->setMultipleScore(kTrialScore);
        }
        each.steps();
        // While the trial runs, chart 11 is open even where the grant alone would leave it shut.
        EXPECT_EQ(musics.getSchemeScoreByID(11)->getUnlockFlag(), each.trial)
            << each.what << ", before the trial's end";
        musics.delStudySchemes();
        EXPECT_EQ(unlocked(), each.locks) << each.what;
        // By the end chart 11 is owned in each case, so a score set on trial stays with it instead
        // of leaving with the loan.
        EXPECT_EQ(musics.getSchemeScoreByID(11)->getMultipleScore(), each.trial ? kTrialScore : 0) << each.what;
    }
}

TEST_F(MusicCacheTest, GradesAtTheirThresholds) {
    // Each row holds an accuracy, its evaluation and its level. A limit may belong to either side:
    // 95 still evaluates to 5 and 95.01 to 6, whereas the level already rises at 60 itself.
    const std::tuple<float, int, int> accuracies[] = {{59.9F, 0, 0}, {60, 0, 2},     {75, 2, 3}, {90, 4, 4},
                                                      {95, 5, 4},    {95.01F, 6, 4}, {100, 6, 5}};
    for (const auto& [accuracy, evaluation, level] : accuracies) {
        EXPECT_EQ(MusicCache::getEvaluationByProScore(accuracy), evaluation) << accuracy;
        EXPECT_EQ(MusicCache::getProScoreLevel(accuracy), level) << accuracy;
    }
    std::vector<model::Scheme>& schemes = musics.getMusicByMusicId(1)->getSchemesMutable();
    schemes[0].setScores({10, 20, 30, 40, 50});
    schemes[1].setScores({10, 20, 30, 40});
    // The level is one more than the number of limits reached, but at least 2: 19 reaches one and
    // gives 2, 49 reaches four and gives 5. Chart 11 has only four limits and stays at 2 for each
    // score.
    for (const auto& [score, level] : std::map<float, int>{{0, 2}, {19, 2}, {20, 3}, {49, 5}, {50, 6}}) {
        EXPECT_EQ(musics.getMultiScoreLevel(score, 10), level);
        EXPECT_EQ(musics.getMultiScoreLevel(score, 11), 2);
    }
}

}  // namespace

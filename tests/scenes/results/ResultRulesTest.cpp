/*
 * Checks the plain rules behind the result screen without building a scene: the JSON text of a
 * challenge or activity result, the test for a broken record and the search for the chart that a
 * clear opens. The first two take a fixed score, while the last needs a music store that knows
 * which charts the player owns or has on trial.
 */
#include <gmock/gmock.h>

#include "model/ResultRecords.h"
#include "model/UserRecords.h"
#include "play/rules/Score.h"
#include "scenes/results/score/ResultRules.h"
#include "support/StoresTest.h"

namespace {

// The values are picked to show how they are written: 1234.9 is cut to 1234, the accuracy keeps
// six decimals, and the longest combo, 21, follows the six counts as the seventh number of the
// detail.
Score someScore() {
    Score score;
    score.resultCounts = {9, 8, 7, 6, 0, 1};
    score.maxCombo = 21;
    score.hp = 94;
    score.multipleScore = 1234.9F;
    score.professionScore = 87.5F;
    score.evaluation = 4;
    score.honour = 4;
    return score;
}

TEST(ResultRules, ARunsTextKeepsItsSpacingAndNamesPropsOnlyWhenThereAreAny) {
    const std::string start =
        "{\"hp\" : 94.000000,\n\"bHaveLife\" : true,\n\"bAllCombo\" : false,\n\"multipleScore\" : 1234,\n"
        "\"professionScore\" : 87.500000,\n\"evaluation\" : 4,\n\"honour\" : 4,\n\"detail\" : [9,8,7,6,0,1,21],\n"
        "\"schemeResults\" : [{\n \"schemeId\" : 11},\n{\n \"schemeId\" : 12}]";
    EXPECT_EQ(buildChallengeOrActivityResult(someScore(), {11, 12}, {}), start + "}");
    EXPECT_EQ(buildChallengeOrActivityResult(someScore(), {11, 12}, {4, 7}), start + ",\n\"props\" : [4,7]}");
}

TEST(ResultRules, ARecordIsBrokenByAHigherScoreOrByTheFirstOne) {
    const auto lower = model::SchemeScore().setMultipleScore(1000);
    const auto higher = model::SchemeScore().setMultipleScore(1235);
    // The score of 1234.9 beats 1000 but not 1235. A null record means that the chart has no
    // earlier score, and then any result breaks it.
    EXPECT_TRUE(buildFreeOrStoryResult(someScore(), {}, &lower).getBreakRecord());
    EXPECT_FALSE(buildFreeOrStoryResult(someScore(), {}, &higher).getBreakRecord());
    EXPECT_TRUE(buildFreeOrStoryResult(someScore(), {}, nullptr).getBreakRecord());
}

using ResultRulesTest = support::StoresTest;

// The message names only the chart that the clear really opens: a Normal chart cleared on trial opens none.
TEST_F(ResultRulesTest, TheNextChartIsNamedOnlyWhenTheClearOpensIt) {
    musics.grantMusic(1);
    // Record and honour stay the same in all the clears, so the outcome depends on the chart and
    // on its trial alone.
    const auto clearOf = [](int schemeId) {
        return model::GameResult().setSchemeId(schemeId).setBreakRecord(true).setHonour(3);
    };
    const std::optional<NextChart> afterEasy = findNextChart(clearOf(10), musics);
    ASSERT_TRUE(afterEasy.has_value());
    EXPECT_EQ(afterEasy->schemeId, 11);
    ASSERT_TRUE(findNextChart(clearOf(11), musics).has_value());

    musics.startTrials({model::StudySchemes().setResourceId(10)});
    EXPECT_TRUE(findNextChart(clearOf(10), musics).has_value()) << "an Easy clear on trial opens Normal";
    musics.startTrials({model::StudySchemes().setResourceId(11)});
    EXPECT_FALSE(findNextChart(clearOf(11), musics).has_value()) << "a Normal clear on trial opens nothing";
}

}  // namespace

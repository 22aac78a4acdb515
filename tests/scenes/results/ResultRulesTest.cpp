#include <gmock/gmock.h>

#include "model/ResultRecords.h"
#include "model/UserRecords.h"
#include "play/rules/Score.h"
#include "scenes/results/score/ResultRules.h"

namespace {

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
    EXPECT_TRUE(buildFreeOrStoryResult(someScore(), {}, &lower).getBreakRecord());
    EXPECT_FALSE(buildFreeOrStoryResult(someScore(), {}, &higher).getBreakRecord());
    EXPECT_TRUE(buildFreeOrStoryResult(someScore(), {}, nullptr).getBreakRecord());
}

}  // namespace

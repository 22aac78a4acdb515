/*
 * Checks how judged notes become life, score and honour. Most tests build a ScoreKeeper from the
 * shared tuning text and a GameFactor, book results one after another and read the state back, so
 * the order of bookings matters: life, combo and spent upgrades carry over from one to the next.
 * The rest call the free functions for judging, honour and challenge totals directly, without a
 * keeper. Expected numbers are exact, so a changed tuning value or rounding step shows up here.
 */
#include <gmock/gmock.h>

#include "base/Json.h"
#include "core/util/StrTool.h"
#include "play/Tuning.h"
#include "play/modifiers/GameFactor.h"
#include "play/rules/GameBuff.h"
#include "play/rules/RunScore.h"
#include "play/rules/ScoreKeeper.h"

using testing::ElementsAre;

namespace {

constexpr auto kPerfect = EOperationResult_Perfect1;
constexpr auto kGreat = EOperationResult_Great;
constexpr auto kBad = EOperationResult_Bad;
constexpr auto kMiss = EOperationResult_Miss;

// Parses the tuning with an empty device name and puts a copy of the factor behind a shared
// pointer, so callers may pass a temporary.
ScoreKeeper keeperWith(const GameFactor& factor, int noteCount = 10) {
    ScoreKeeper keeper(GamePlayerProperty::parse(kTestTuning, ""), noteCount);
    keeper.setGameFactor(std::make_shared<GameFactor>(factor));
    return keeper;
}

// Gives one life value per booking, read right after it, so the list shows the path and not just
// the end.
std::vector<float> lifeAfterEach(const GameFactor& factor, const std::vector<EOperationResult>& results) {
    ScoreKeeper keeper = keeperWith(factor);
    std::vector<float> life;
    for (const EOperationResult result : results) {
        keeper.book({.result = result});
        life.push_back(keeper.hp());
    }
    return life;
}

// Gives a null pointer for a buff that is refused. The document ends with this function, so a buff
// that kept references into it would dangle.
std::shared_ptr<GameBuff> buffOf(std::string_view text) {
    const base::JsonDocument document(text);
    return GameBuff::CreateFromJson(document.root());
}

TEST(GamePlayerProperty, PicksTheDevicesLatencyAndRefusesABadTuning) {
    EXPECT_EQ(GamePlayerProperty::parse(kTestTuning, "slow").device_time_diff, 80);
    // The default is changed from 0 to 7 so that a fallback to it can be told from a plain zero.
    const std::string lateByDefault = StrTool::replaceAll(kTestTuning, R"("time": 0)", R"("time": 7)");
    EXPECT_EQ(GamePlayerProperty::parse(lateByDefault, "unlisted").device_time_diff, 7);

    // The four spoilings are a window list one entry short, a number turned into a string, a
    // renamed key and text without its opening braces.
    for (const auto& [from, to] :
         {std::pair("120, 150]", "120]"), {"0.9,", R"("0.9",)"}, {"no_flower", "x"}, {"{", ""}}) {
        EXPECT_THROW(GamePlayerProperty::parse(StrTool::replaceAll(kTestTuning, from, to), ""), base::JsonError)
            << from;
    }
}

TEST(Judgement, WindowsAreOpenAtTheirOuterEdge) {
    constexpr JudgeWindows kWindows{30, 60, 90, 120, 150};
    // The sign is ignored and each limit already belongs to the next worse result: 29 is inside
    // the first window of 30, while 30 falls into the second and 150 is a miss.
    for (const auto& [differenceMs, result] : {std::pair(29, 0), {30, 1}, {-89, 2}, {90, 3}, {-149, 4}, {150, 5}}) {
        EXPECT_EQ(computeOperationResult(kWindows, differenceMs), result) << differenceMs;
    }
    EXPECT_EQ(computeEarlyReleaseResult(kWindows, 89), EOperationResult_Perfect3);
    // An early release at 90 is Bad although a plain judgement of 90 gives result 3. With equal
    // fourth and fifth limits, as in the next check, even 900 ms early is still Great.
    EXPECT_EQ(computeEarlyReleaseResult(kWindows, 90), kBad);
    EXPECT_EQ(computeEarlyReleaseResult({30, 60, 90, 150, 150}, 900), kGreat);
}

TEST(ScoreKeeper, ModifiersChangeLife) {
    // Life is capped at 100, so the first Perfect adds nothing. Then a miss costs 25, a Perfect
    // gives 4 and a Bad costs 10.
    EXPECT_THAT(lifeAfterEach({}, {kPerfect, kMiss, kPerfect, kBad}), ElementsAre(100, 75, 79, 69));
    // Life starts at the raised limit of 120. The miss costs 25 * 0.8 = 20 and the Perfect gives 4
    // * 1.5 = 6.
    EXPECT_THAT(
        lifeAfterEach({.life_limit_up = 20, .life_recover_factor = 0.5f, .life_loss_factor = -0.2f}, {kMiss, kPerfect}),
        ElementsAre(100, 106));
    // Each miss costs 50. The second one reaches 0 and uses the one revival, which restores 100;
    // after that life may run below zero.
    EXPECT_THAT(lifeAfterEach({.revive_times = 1, .life_loss_factor = 1}, {kMiss, kMiss, kMiss, kMiss, kMiss}),
                ElementsAre(50, 100, 50, 0, -50));
    // The miss would cost 125, but life stops at 0 and the Perfect after it does not bring it
    // back.
    EXPECT_THAT(lifeAfterEach({.never_die = true, .life_loss_factor = 4}, {kMiss, kPerfect}), ElementsAre(0, 0));
}

TEST(ScoreKeeper, ALifeOfZeroPlaysOnButIsNoClear) {
    // A miss now costs 25 * 4 = 100 and lands exactly on 0. The Bad then costs 40 and takes life
    // below zero, which is what ends the play.
    ScoreKeeper keeper = keeperWith({.life_loss_factor = 3});
    keeper.book({.result = kMiss});
    EXPECT_TRUE(keeper.isAlive());
    EXPECT_FALSE(keeper.score({}).bHaveLife);
    keeper.book({.result = kBad});
    EXPECT_FALSE(keeper.isAlive());
}

TEST(ScoreKeeper, OnlyFinalJudgementsUseUpgradesUp) {
    ScoreKeeper keeper = keeperWith({.miss_bad_to_greate = 1, .great_to_pefect80 = 1, .score_ratio = 0.5f});
    // The raised result is reported, yet the single upgrade is not spent: it is still there for
    // the first final Great below.
    EXPECT_EQ(keeper.book({.isFinal = false, .result = kGreat}), EOperationResult_Perfect3);
    EXPECT_EQ(keeper.book({.result = kMiss}), kGreat) << "and is not raised a second time";
    EXPECT_EQ(keeper.book({.result = kGreat}), EOperationResult_Perfect3);
    EXPECT_EQ(keeper.book({.result = kGreat}), kGreat);
    EXPECT_EQ(keeper.book({.result = kBad}), kBad);

    const Score score = keeper.score({});
    EXPECT_THAT(score.resultCounts, ElementsAre(0, 0, 1, 2, 1, 0));
    EXPECT_EQ(score.maxCombo, 4);
    EXPECT_EQ(score.flowerNoteCount, 3) << "the raised miss took no flower";
    // The points are those of the results after raising, 190 in all, and the ratio of 0.5 is added
    // to 1, which makes 285.
    EXPECT_EQ(score.multipleScore, 1.5f * (50 + 80 + 50 + 10));
}

TEST(ScoreKeeper, ABuffShiftsWindowsAndLifeAndABadOneIsNone) {
    // The first number of a row moves that result's window, the other two change life with and
    // without a flower. A window of 30 - 0.5 ends as 29, and the 99 of the miss moves nothing.
    const std::string text = R"({"perfect_1": [-0.5, 0, 0], "perfect_2": [0, 0, 0], "perfect_3": [0, 0, 0],
                                 "great": [10, 1, -1], "bad": [0, 0, 0], "miss": [99, 5, 0]})";
    ScoreKeeper keeper = keeperWith({});
    keeper.applyBuff(*buffOf(text));
    EXPECT_THAT(keeper.judgeWindows(), ElementsAre(29, 60, 90, 130, 150));
    keeper.book({.result = kMiss});
    keeper.book({.result = kGreat});
    keeper.book({.result = kGreat, .withFlower = false});
    // The miss costs 25 - 5 = 20, and the same Great gives 2 with a flower but costs 1 without.
    EXPECT_EQ(keeper.hp(), 100 - 20 + 2 - 1);

    EXPECT_FALSE(buffOf("null"));
    EXPECT_FALSE(buffOf(StrTool::replaceAll(text, "[10, 1, -1]", "[10, 1]")));
    EXPECT_FALSE(buffOf(StrTool::replaceAll(text, "miss", "mist")));
}

TEST(ScoreKeeper, AFlawlessPlayReachesExactlyAHundred) {
    // Shares of 100 / 3 or 100 / 997 have no exact float value, so adding up rounded shares could
    // miss 100; the comparison allows no tolerance.
    for (const int noteCount : {1, 3, 7, 331, 997}) {
        ScoreKeeper keeper = keeperWith({}, noteCount);
        for (int note = 0; note < noteCount; ++note) {
            keeper.book({.result = kPerfect});
        }
        EXPECT_EQ(keeper.score({}).professionScore, 100) << noteCount;
        EXPECT_EQ(keeper.score({}).honour, 8) << noteCount;
    }
}

TEST(ScoreKeeper, HonourFollowsLifePropsSlipsAndFlowers) {
    const auto honourOf = [](std::vector<int> counts, float flowerRate, std::vector<int> props = {},
                             bool alive = true) {
        return calculateHonor(
            {.resultCounts = counts, .bHaveLife = alive, .flowerRate = flowerRate, .props = props, .noteCount = 9});
    };
    EXPECT_EQ(honourOf({9, 0, 0, 0, 0, 0}, 100, {}, false), 1);
    // Props 19 and 20 alone leave the honour open, as the next line shows with 2; prop 3 beside
    // them holds it at 1.
    EXPECT_EQ(honourOf({9, 0, 0, 0, 0, 0}, 100, {3, 19, 20}), 1);
    EXPECT_EQ(honourOf({0, 0, 0, 0, 0, 9}, 0, {20, 19}), 2);
    // Two slips give 3 and one gives 4. Without a Bad or a miss the honour is 5 or more, and a
    // flower rate of 100 instead of 99 adds one step.
    EXPECT_EQ(honourOf({7, 0, 0, 0, 1, 1}, 100), 3);
    EXPECT_EQ(honourOf({8, 0, 0, 0, 1, 0}, 100), 4);
    EXPECT_EQ(honourOf({8, 0, 0, 1, 0, 0}, 99), 5);
    EXPECT_EQ(honourOf({8, 0, 0, 1, 0, 0}, 100), 6);
    EXPECT_EQ(honourOf({3, 3, 3, 0, 0, 0}, 99), 7);
    EXPECT_EQ(honourOf({3, 3, 3, 0, 0, 0}, 100), 8);
}

TEST(RunScore, SumsSongsAndAveragesOverTheWholeList) {
    const Score first{{5, 0, 0, 1, 0, 0}, 6, true, 80, 11, 600, 90, 5, 6, 100, false, {1}, 6, 6};
    const Score second{{1, 0, 0, 0, 0, 4}, 7, false, -5, 12, 100, 30, 2, 1, 20, false, {1}, 9, 1};
    // The first song keeps its own honour; the empty score it is added to does not pull it down.
    EXPECT_EQ(addScore({}, first).honour, 6);

    const Score run = addScore(addScore({}, first), second);
    // Counts and points are summed, but the average divides by the length of the list: (90 + 30) /
    // 3 = 40 although two songs were played.
    EXPECT_EQ(calculateChallengeFinalScore(run, 3),
              (Score{{6, 0, 0, 1, 0, 4}, 7, false, -5, 0, 700, 40, 2, 1, 0, false, {}, 15, 0}));
    // A list length of zero gives the run back unchanged, so nothing is divided by it.
    EXPECT_EQ(calculateChallengeFinalScore(run, 0), run);
}

}  // namespace

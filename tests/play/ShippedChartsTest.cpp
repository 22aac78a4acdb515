/*
 * Plays the charts that come with the game from start to end with simulated fingers, and expects
 * flawless scores. Each test logs in through the fixture with the shipped tuning, not the round
 * test numbers. One playing loop feeds the fingers and steps the game until the song ends or the
 * player dies, and its score is compared with the ideal one or with that of another frame rate.
 * The lesson on chains moves its finger by hand instead.
 */
#include <filesystem>
#include <numeric>

#include "model/GateIndex.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "play/PlayTest.h"
#include "play/chart/Chart.h"

using namespace support;

namespace {

class ShippedCharts : public PlayTest {
protected:
    ShippedCharts() {
        logIn();
        // The looks have their own tests. Without particles, all charts take seconds.
        user().getCurrentEquipMutable().clear();
    }

    Score playThrough(int schemeId, float frameSeconds = kFrameSeconds, double latenessMs = 0) {
        openFreePlay(*this, schemeId);
        startSong(*this);
        Fingers fingers(player(), latenessMs);
        std::size_t mostFingers = 0;
        // Death has to end the loop too, or a chart that goes wrong might never reach its end.
        while (!player().isPlayEnd() && player().isAlive()) {
            fingers.play(frameSeconds);
            step(frameSeconds);
            mostFingers = std::max(mostFingers, fingers.fingersDown());
        }
        if (stores().getMusicCache()->getSchemeBySchemeId(schemeId).getDifficulty() <= SchemeDifficulty_Normal) {
            EXPECT_EQ(mostFingers, 1u) << "a mouse must be enough";
        }
        return score();
    }

    void expectFlawless(int schemeId) {
        SCOPED_TRACE(schemeId);
        const Score result = playThrough(schemeId);
        // Without this, a chart with no notes would pass the comparisons of counts below.
        EXPECT_GT(result.noteCount, 0);
        EXPECT_EQ(result.badAndMissCount(), 0);
        // The counts of all results must add up to the note count, so no note is left unjudged or
        // judged twice.
        EXPECT_EQ(std::accumulate(result.resultCounts.begin(), result.resultCounts.end(), 0), result.noteCount);
        EXPECT_EQ(result.flowerNoteCount, result.noteCount);
        EXPECT_EQ(result.honour, 8) << testing::PrintToString(result.resultCounts);
    }
};

/// The charts are spread over several tests, which can run side by side.
constexpr int kShares = 8;

class ShareOfShippedCharts : public ShippedCharts, public testing::WithParamInterface<int> {};

TEST_P(ShareOfShippedCharts, CanBePlayedFlawlessly) {
    std::vector<int> charts;
    for (const auto& [id, music] : *stores().getMusicCache()->getAllMusics()) {
        for (const model::Scheme& scheme : music.getSchemes()) {
            // A fallback stands in for a missing chart, so playing alone would not reveal that a
            // file is gone.
            EXPECT_TRUE(std::filesystem::exists(documentDir() + "MusicGameData/" + scheme.getTag() + ".json"));
            charts.push_back(scheme.getId());
        }
    }
    // Guarantees that each share has at least one chart to play.
    ASSERT_GE(std::ssize(charts), kShares);
    // Shares are interleaved: share 3 of 8 plays the charts at 3, 11, 19 and so on.
    for (auto index = static_cast<std::size_t>(GetParam()); index < charts.size(); index += kShares) {
        expectFlawless(charts[index]);
    }
}

INSTANTIATE_TEST_SUITE_P(, ShareOfShippedCharts, testing::Range(0, kShares));

TEST_F(ShippedCharts, TheFallbackStandsInForAMissingChart) {
    constexpr int kHardChartId = 13;
    // remove() returns false when there was no such file, so this also proves that the chart had
    // been there.
    ASSERT_TRUE(std::filesystem::remove(documentDir() + "MusicGameData/firefly_waltz_3.json"));
    expectFlawless(kHardChartId);
}

/// A newcomer does not rest on the flowers of a chain, and so enters the centre of the last one a little early.
TEST_F(ShippedCharts, TheLessonOnChainsIsPassedByAnEvenDrag) {
    constexpr int kFinger = 1;
    openGate(model::kTeachingChapter, model::kLastTeachingGate);
    startSong(*this);
    // The map sorts the chains of both sides by start time, so that one finger can take them in
    // turn. Two chains with the same start would share one entry.
    std::map<double, const NoteEvent2*> chains;
    for (const EOperationSide side : kBothSides) {
        for (const NoteEvent2* note : player().chart().notes(side)) {
            if (note->m_operation == EOperation_TurnStart) {
                chains[note->m_fTimeInMs] = note;
            }
        }
    }
    for (auto [startMs, node] : chains) {
        runTo(startMs);
        fingerDown(kFinger, node->m_vPosition);
        for (; node->leadsTurn(); node = node->m_nextInSide) {
            while (player().isPlaying() && player().getCurrentTimeInMs() < node->m_fEndTimeInMs) {
                step();
                // The finger follows the clock in a straight line between nodes. Halfway from 1000
                // to 1500 ms, at 1250, the share is 0.5 and the finger is in the middle.
                const double share =
                    (player().getCurrentTimeInMs() - node->m_fTimeInMs) / (node->m_fEndTimeInMs - node->m_fTimeInMs);
                fingerMove(kFinger,
                           engine::mix(node->m_vPosition, node->m_nextInSide->m_vPosition, static_cast<float>(share)));
            }
        }
        fingerUp(kFinger, node->m_vPosition);
    }
    stepUntil([this] { return turnedTo(RScene::EScene_ScoreMark); });
    EXPECT_EQ(score().flowerNoteCount, score().noteCount);
    EXPECT_EQ(score().badAndMissCount(), 0);
    EXPECT_TRUE(score().bHaveLife);
}

TEST_F(ShippedCharts, TheFrameRateDoesNotChangeTheJudgements) {
    // At 30 frames a second a frame lasts 33.3 ms, longer than this lateness, and at 120 only 8.3
    // ms. Judging by frame times instead of touch times would shift results between the rates.
    constexpr double kSlightlyLateMs = 20;
    const Score atSixty = playThrough(kChartId, 1.f / 60, kSlightlyLateMs);
    EXPECT_EQ(atSixty.resultCounts[EOperationResult_Perfect1], atSixty.noteCount);
    for (const float framesPerSecond : {30.f, 120.f}) {
        const Score result = playThrough(kChartId, 1 / framesPerSecond, kSlightlyLateMs);
        EXPECT_EQ(result.resultCounts, atSixty.resultCounts) << framesPerSecond;
        EXPECT_EQ(result.maxCombo, atSixty.maxCombo) << framesPerSecond;
    }
}

}  // namespace

#include <limits>
#include <numeric>

#include "play/MusicPlayer.h"
#include "play/PlayTest.h"
#include "support/Fingers.h"

using namespace support;

namespace {

constexpr int kMostInt = std::numeric_limits<int>::max();

/// A chart file that was damaged, yet still reads: its numbers are any integers, and notes may be missing from it.
struct DamagedChart {
    const char* what;
    std::vector<ChartEvent> events;
    ChartHeader header = {};
};

ChartEvent note(double beat, EOperation operation, int side = EOperationSide_Left,
                EOperationFlowerBorn flower = EOperationFlowerBorn_None) {
    return {.beat = beat, .operation = operation, .side = side, .flower = flower};
}

std::vector<DamagedChart> damagedCharts() {
    std::vector<DamagedChart> charts{
        {"a hold without its end", {{1}, note(2, EOperation_TouchDown), {3, EOperation_Click, EOperationSide_Right}}},
        {"the end of a hold alone", {{1}, note(2, EOperation_TouchUp), note(3, EOperation_TouchUp)}},
        {"a turn without its end", {note(2, EOperation_TurnNode), note(2.5, EOperation_TurnNode)}},
        {"the end of a turn alone", {note(2, EOperation_TurnEnd), {3}}},
        {"notes on top of each other", {{2}, {2}, note(2, EOperation_TouchDown), note(2, EOperation_TouchUp)}},
        {"notes before the music starts", {{-8}, note(-4, EOperation_TouchDown), note(-2, EOperation_TouchUp), {2}}},
        {"flowers at the edge of the range",
         {{.beat = 2, .flower = EOperationFlowerBorn_Circle, .position = {100, -100}},
          {.beat = 3, .operation = EOperation_TouchDown, .flower = EOperationFlowerBorn_Long, .position = {-100, 100}},
          note(4, EOperation_TouchUp)}},
        {"tempos at the edge of the range",
         {{.beat = 1, .type = ENoteEventType_BPMChange, .bpm = 10'000},
          {2},
          {.beat = 3, .type = ENoteEventType_BPMChange, .bpm = 1},
          {3.001}},
         {.beatsPerBar = 1000}},
    };
    for (const int value : {-1, 99, kMostInt}) {
        charts.push_back({"numbers out of range",
                          {{1},
                           note(2, static_cast<EOperation>(value)),
                           {.beat = 2.5, .side = value},
                           note(3, EOperation_TouchDown, EOperationSide_Left, static_cast<EOperationFlowerBorn>(value)),
                           note(3.5, EOperation_TouchUp),
                           {.beat = 4, .type = static_cast<ENoteEventType>(value)},
                           {5}}});
    }
    return charts;
}

class DamagedCharts : public PlayTest {};

/// Such a chart plays to its end, with its first notes hit and the rest missed, and the player reaches the score.
TEST_F(DamagedCharts, PlayToTheirEnd) {
    constexpr double kFirstBeatsMs = 3000;
    for (const auto& [what, events, header] : damagedCharts()) {
        SCOPED_TRACE(what);
        play(events, header);
        Fingers fingers(player());
        playTo(fingers, kFirstBeatsMs);
        skipToEnd();
        waitForScene(RScene::EScene_ScoreMark);
        // Each note is judged once, also those that the damage has left without a partner.
        EXPECT_EQ(std::accumulate(state().score.resultCounts.begin(), state().score.resultCounts.end(), 0),
                  state().score.noteCount);
    }
}

}  // namespace

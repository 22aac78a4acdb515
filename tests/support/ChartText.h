#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "play/chart/ChartVocabulary.h"

namespace support {

/// One event of a hand-written chart. The default is a tap on the left without a flower.
struct ChartEvent {
    double beat = 0;
    EOperation operation = EOperation_Click;
    int side = EOperationSide_Left;
    EOperationFlowerBorn flower = EOperationFlowerBorn_None;
    engine::Vec2 position;
    engine::Vec2 through{0, 1};
    engine::Vec2 end{1, 1};
    ENoteEventType type = ENoteEventType_Note;
    double bpm = 120;
    bool opensABarEarlier = false;
};

/// At the default tempo a beat is 500 ms.
struct ChartHeader {
    double bpm = 120;
    int beatsPerBar = 4;
    double musicStartBeat = 0;
};

/// The text of a chart file.
std::string chartText(const std::vector<ChartEvent>& events, const ChartHeader& header = {});

}  // namespace support

#pragma once

#include <string_view>
#include <vector>

#include "play/chart/NoteEvent2.h"

/// A chart as its file gives it. The default sheet has no notes.
struct ChartSheet {
    /// No song is this long. The bound keeps the number of bar lines and of hold checkpoints in hand.
    static constexpr double kLastBeat = 100'000;

    /// Reads the text of a chart file. A malformed chart is logged and read as the default sheet.
    static ChartSheet read(std::string_view text);

    int beatsPerBar = 4;
    int beatsPerWholeNote = 4;
    double startBpm = 100;
    /// The clock runs this long before the track starts.
    double musicStartBeat = 0;
    /// In any order.
    std::vector<NoteEvent2> events;
};

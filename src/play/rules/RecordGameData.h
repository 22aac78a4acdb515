#pragma once

#include <cstddef>
#include <memory>

struct GameFactor;

/// The continue record: what one song of a challenge gate or an activity run hands to the next.
struct RecordGameData {
    bool isRecorded = false;
    float hp = 0;
    int combo = 0;
    int noteCount = 0;
    std::shared_ptr<GameFactor> gameFactor;
    /// The place of the current song in the run's list, which may hold a chart more than once.
    std::size_t runPosition = 0;
};

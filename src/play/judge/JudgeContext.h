#pragma once

#include <functional>

#include "play/rules/Judgement.h"

class Chart;
class FlowerMan;
class NoteCursor;
class PlayClock;
class PlayCues;

/// What fingers and auto play both work on. The music player owns all of it.
struct JudgeContext {
    const Chart& chart;
    const PlayClock& clock;
    const JudgeWindows& windows;
    NoteCursor& notes;
    FlowerMan& flowers;
    PlayCues& cues;
    std::function<void(const Judgement&)> book;
};

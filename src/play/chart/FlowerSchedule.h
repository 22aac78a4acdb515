#pragma once

#include <vector>

#include "play/chart/NoteEvent2.h"

class Chart;

/// The life of one flower. All times are ms of the play clock.
struct NoteFlowerEvent {
    double addTime = 0;
    /// The bud has appeared.
    double fadeEndTime = 0;
    /// From here on a finger can take it.
    double bloomTime = 0;
    double bloomGrowEndTime = 0;
    double noteTime = 0;
    double deadTime = 0;
    double removeTime = 0;
    /// The ring has closed on the flower.
    double ringEndTime = 0;
    /// Under auto play the flower leaves at this time.
    double noteEndTime = 0;
    engine::Vec2 position;
    /// The diameter of the area that takes touches.
    float size = 0;
    int noteIndex = 0;
    /// Earlier flowers lie above later ones: for touches, and in the picture.
    int zOrder = 0;
    int flowerZOrder = 0;
    EOperationSide side = EOperationSide_Left;
    NoteEvent2* note = nullptr;
};

inline bool CompareNoteFlowerEvent(const NoteFlowerEvent& first, const NoteFlowerEvent& second) {
    return first.addTime < second.addTime;
}

/// One entry for each note of the chart that bears a flower, in the order of their appearance.
std::vector<NoteFlowerEvent> scheduleFlowers(const Chart& chart);

#include "play/chart/FlowerSchedule.h"

#include <algorithm>
#include <cmath>

#include "play/chart/Chart.h"

namespace {

constexpr double kFadeMs = 1000;
constexpr double kFadeLeadMs = 20;
constexpr double kGrowMs = 500;
constexpr double kGrowLeadMs = 50;
/// Flowers of one bar open one after the other, at this share of their notes' distance from the bar line.
constexpr double kGrowStagger = 0.2;
constexpr double kOnBarLineBeats = 0.01;
constexpr double kLingerMs = 200;
constexpr double kWiltMs = 300;
constexpr double kLongNoteWiltMs = 210;
constexpr float kFlowerSize = 240;
constexpr int kTopZOrder = 200'000;

double growEndTime(const Chart& chart, const NoteEvent2& base) {
    double barStart = static_cast<double>(chart.getBarIndex(base.m_fTimeInBeat)) * chart.beatsPerBar();
    if (base.m_bPreOneBarBornFlower && std::abs(base.m_fTimeInBeat - barStart) <= kOnBarLineBeats) {
        barStart -= chart.beatsPerBar();
    }
    const double barStartMs = chart.tempo().convertBeatToMs(barStart);
    return barStartMs - kGrowLeadMs + kGrowStagger * (base.m_fTimeInMs - barStartMs);
}

/// The flower appears and opens by the time of `base`, so that a whole turn chain comes up together.
NoteFlowerEvent scheduleFlower(const Chart& chart, NoteEvent2& note, const NoteEvent2& base) {
    NoteFlowerEvent entry;
    entry.fadeEndTime = chart.tempo().convertBeatToMs(base.m_fTimeInBeat - chart.beatsPerBar()) - kFadeLeadMs;
    entry.addTime = entry.fadeEndTime - kFadeMs;
    const double grownMs = growEndTime(chart, base);
    entry.bloomTime = std::max(entry.fadeEndTime, grownMs - kGrowMs);
    entry.bloomGrowEndTime = std::max(entry.bloomTime, grownMs);
    entry.noteTime = note.m_fTimeInMs;
    entry.ringEndTime = note.m_fTimeInMs;
    entry.noteEndTime = note.m_fEndTimeInMs;
    entry.deadTime = entry.noteEndTime + kLingerMs;
    entry.removeTime = entry.deadTime + (note.isHoldStart() || note.leadsTurn() ? kLongNoteWiltMs : kWiltMs);
    entry.position = note.m_vPosition;
    entry.size = kFlowerSize;
    entry.noteIndex = note.m_nIndex;
    entry.side = note.m_operationSide;
    entry.note = &note;
    return entry;
}

}  // namespace

std::vector<NoteFlowerEvent> scheduleFlowers(const Chart& chart) {
    std::vector<NoteFlowerEvent> schedule;
    schedule.reserve(static_cast<std::size_t>(chart.noteCount()));
    for (const EOperationSide side : kBothSides) {
        const NoteEvent2* turnStart = nullptr;
        for (NoteEvent2* note : chart.notes(side)) {
            if (note->m_operation == EOperation_TurnStart) {
                turnStart = note;
            }
            if (note->isTouchable() && note->bearsFlower()) {
                const bool followsStart = note->followsTurn() && turnStart != nullptr;
                schedule.push_back(scheduleFlower(chart, *note, followsStart ? *turnStart : *note));
            }
        }
    }
    std::stable_sort(schedule.begin(), schedule.end(), CompareNoteFlowerEvent);
    int zOrder = kTopZOrder;
    for (NoteFlowerEvent& entry : schedule) {
        entry.zOrder = zOrder;
        entry.flowerZOrder = zOrder--;
    }
    return schedule;
}

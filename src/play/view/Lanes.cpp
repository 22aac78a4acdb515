/*
 * Keeps just the notes and bar lines near the visible field in the scene and moves them with the
 * song. Each update slides a window over the notes of either side, adds and removes bar lines, and
 * then places what is left. The current time decides what enters and leaves, while the shown time
 * decides where it is drawn. The windows and the next bar only move forward, so nothing that has
 * left comes back.
 */
#include "play/view/Lanes.h"

#include <cmath>

#include "play/PlayClock.h"
#include "play/chart/Chart.h"
#include "play/view/NoteRenderData.h"
#include "play/view/PlayNodes.h"

using namespace engine;

namespace {

constexpr float kNotesLeaveAtY = -300;
constexpr float kBeatLinesLeaveBelowJudgeLine = 100;

/// A note with a tail stays until the note at the tail's end has gone by.
const NoteEvent2& lastToLeave(const NoteEvent2& note) {
    const bool waits = note.isHoldStart() || note.m_operation == EOperation_TurnNode;
    return waits && note.m_nextInSide != nullptr ? *note.m_nextInSide : note;
}

}  // namespace

// The end is cut to a whole beat and capped at the last beat of a sheet: a song ending at beat
// 128.7 gives 128 if the cap is higher. Bar lines are made only before that beat.
Lanes::Lanes(const Chart& chart, const PlayClock& clock, const PlayNodes& nodes, std::string noteTag)
    : _chart(chart),
      _clock(clock),
      _nodes(nodes),
      _noteTag(std::move(noteTag)),
      _endBeat(std::min(std::trunc(chart.tempo().convertMsToBeat(clock.endMs())), ChartSheet::kLastBeat)) {}

void Lanes::update() {
    const double nowBeat = _chart.tempo().convertMsToBeat(_clock.nowMs());
    for (const EOperationSide side : kBothSides) {
        moveWindow(side, nowBeat);
    }
    moveBeatLines(nowBeat);
    place(_chart.tempo().convertMsToBeat(_clock.shownMs()));
}

void Lanes::moveWindow(EOperationSide side, double nowBeat) {
    const std::vector<NoteEvent2*>& notes = _chart.notes(side);
    auto& [first, end] = _windows[side];
    // Stops at the first note still above the field, which relies on the notes being in beat
    // order.
    for (; end < notes.size() && yAt(notes[end]->m_fTimeInBeat - nowBeat) < _chart.field().size.height; ++end) {
        NoteEvent2& note = *notes[end];
        note.m_renderData = std::make_shared<NoteRenderData>(note);
        note.m_renderData->Remake(yPerBeat(), _noteTag, _nodes.noteSize);
        note.m_renderData->AddToScene(*_nodes.noteLayer);
    }
    // Notes leave strictly in order, so one whose tail is still passing also keeps the notes
    // behind it. Staying below the end ensures that the note has its render data.
    for (; first < end && yAt(lastToLeave(*notes[first]).m_fTimeInBeat - nowBeat) < kNotesLeaveAtY; ++first) {
        notes[first]->m_renderData->RemoveAllFromScene();
        notes[first]->m_renderData.reset();
    }
}

void Lanes::moveBeatLines(double nowBeat) {
    const auto hasLeft = [&](double beat) { return (beat - nowBeat) * yPerBeat() < -kBeatLinesLeaveBelowJudgeLine; };
    while (!_beatLines.empty() && hasLeft(_beatLines.front().beat)) {
        _beatLines.front().RemoveFromScene();
        _beatLines.pop_front();
    }
    for (; _nextBarBeat < _endBeat && yAt(_nextBarBeat - nowBeat) < _chart.field().size.height;
         _nextBarBeat += _chart.beatsPerBar()) {
        // If the time has jumped ahead, bars that are already past are skipped without making a
        // sprite.
        if (!hasLeft(_nextBarBeat)) {
            _beatLines.push_back(BeatLine::create(_nextBarBeat, _nodes.laneFoot->getScaleX()));
            _beatLines.back().AddToScene(*_nodes.noteLayer);
        }
    }
}

void Lanes::place(double shownBeat) const {
    for (const EOperationSide side : kBothSides) {
        for (std::size_t index = _windows[side].first; index < _windows[side].end; ++index) {
            const NoteEvent2& note = *_chart.notes(side)[index];
            note.m_renderData->setPosition({_nodes.judgePoints[side].x, yAt(note.m_fTimeInBeat - shownBeat)});
        }
    }
    const float middleX = (_nodes.judgePoints.front().x + _nodes.judgePoints.back().x) / 2;
    for (const BeatLine& line : _beatLines) {
        line.sprite->setPosition(middleX, yAt(line.beat - shownBeat));
    }
}

// At speed 1 one bar fills the lane from the judge line to the top. With 600 of height and 4 beats
// per bar a beat takes 150, and at speed 2 it takes 300.
float Lanes::yPerBeat() const {
    const float laneHeight = _chart.field().size.height - _nodes.judgePoints.front().y;
    return laneHeight * _noteSpeed / static_cast<float>(_chart.beatsPerBar());
}

// Zero beats ahead lies on the judge line, and beats already past give a lower y. Both sides use
// the height of the first judge point.
float Lanes::yAt(double beatsAhead) const {
    return _nodes.judgePoints.front().y + static_cast<float>(beatsAhead) * yPerBeat();
}

#pragma once

#include <deque>
#include <string>

#include "play/chart/ChartVocabulary.h"
#include "play/view/BeatLine.h"

class Chart;
struct NoteEvent2;
class PlayClock;
struct PlayNodes;

/// Moves notes and bar lines down the two lanes. Only what is in view has sprites and costs anything.
class Lanes {
public:
    Lanes(const Chart& chart, const PlayClock& clock, const PlayNodes& nodes, std::string noteTag);

    /// At speed 1, a note one bar ahead is at the top edge. Shows with the next `update`.
    void setNoteSpeed(float speed) { _noteSpeed = speed; }
    void update();

private:
    /// The notes of a side that are on the scene, as places in its list.
    struct Window {
        std::size_t first = 0;
        std::size_t end = 0;
    };

    void moveWindow(EOperationSide side, double nowBeat);
    void moveBeatLines(double nowBeat);
    void place(double shownBeat) const;
    float yPerBeat() const;
    /// For something that is this many beats ahead.
    float yAt(double beatsAhead) const;

    const Chart& _chart;
    const PlayClock& _clock;
    const PlayNodes& _nodes;
    std::string _noteTag;
    float _noteSpeed = 0.7f;
    PerSide<Window> _windows;
    std::deque<BeatLine> _beatLines;
    double _nextBarBeat = 0;
    /// No bar line stands at or after it.
    double _endBeat;
};

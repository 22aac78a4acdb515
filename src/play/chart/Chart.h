#pragma once

#include <vector>

#include "play/chart/ChartSheet.h"
#include "play/chart/FlowerSchedule.h"
#include "play/chart/PlayField.h"
#include "play/chart/TempoMap.h"

/// A moment inside a hold at which the finger must still be down.
struct TouchingJudgePoint {
    double m_fTimeInMs = 0;
    /// The hold's start.
    NoteEvent2* m_note = nullptr;
};

/// A chart compiled for one play. Its lists never change and are all in the order of time; the notes they point to
/// carry the state of the play.
class Chart {
public:
    Chart(ChartSheet sheet, const PlayField& field);
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;

    const PlayField& field() const { return _field; }
    const TempoMap& tempo() const { return _tempo; }
    int beatsPerBar() const { return _sheet.beatsPerBar; }
    int getBarIndex(double beat) const;
    double musicStartMs() const { return _tempo.convertBeatToMs(_sheet.musicStartBeat); }

    const std::vector<NoteEvent2*>& notes(EOperationSide side) const { return _notes[side]; }
    const std::vector<TouchingJudgePoint>& checkpoints(EOperationSide side) const { return _checkpoints[side]; }
    const std::vector<const NoteEvent2*>& feverEvents() const { return _feverEvents; }
    const std::vector<NoteFlowerEvent>& flowerSchedule() const { return _flowerSchedule; }
    /// The number of final judgements in a whole play: a hold counts once.
    int noteCount() const { return _noteCount; }

private:
    void orderEvents();
    void placeNote(NoteEvent2& note);
    void linkPairs(EOperationSide side);
    void addCheckpoints(NoteEvent2& hold);

    ChartSheet _sheet;
    PlayField _field;
    TempoMap _tempo;
    PerSide<std::vector<NoteEvent2*>> _notes;
    PerSide<std::vector<TouchingJudgePoint>> _checkpoints;
    std::vector<const NoteEvent2*> _feverEvents;
    std::vector<NoteFlowerEvent> _flowerSchedule;
    int _noteCount = 0;
};

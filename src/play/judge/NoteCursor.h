#pragma once

#include "play/chart/Chart.h"

/// Walks the notes of both sides of a chart, each side at its own pace and only forward.
class NoteCursor {
public:
    explicit NoteCursor(const Chart& chart);

    /// Null at the end of the side.
    NoteEvent2* getCurrentNote(EOperationSide side) const { return _current[side]; }
    void nextCurrentNote(EOperationSide side);
    /// The note that a new touch takes: the first one still open that is due before `beforeMs`.
    NoteEvent2* getCurrentNote_TouchDown(EOperationSide side, double beforeMs) const;

private:
    PerSide<NoteEvent2*> _current{};
};

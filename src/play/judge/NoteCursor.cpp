/*
 * Follows the notes' own links, one pointer for each side.
 */
#include "play/judge/NoteCursor.h"

NoteCursor::NoteCursor(const Chart& chart) {
    for (const EOperationSide side : kBothSides) {
        _current[side] = chart.notes(side).empty() ? nullptr : chart.notes(side).front();
    }
}

void NoteCursor::nextCurrentNote(EOperationSide side) {
    if (_current[side] != nullptr) {
        _current[side] = _current[side]->m_nextInSide;
    }
}

NoteEvent2* NoteCursor::getCurrentNote_TouchDown(EOperationSide side, double beforeMs) const {
    // Looks ahead without moving the cursor. The search ends at the first note too late, so it
    // relies on links ascending in time.
    for (NoteEvent2* note = _current[side]; note != nullptr && note->m_fTimeInMs < beforeMs;
         note = note->m_nextInSide) {
        if (note->isTouchable() && !note->m_bJudged) {
            return note;
        }
    }
    return nullptr;
}

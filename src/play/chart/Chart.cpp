#include "play/chart/Chart.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCheckpointBeats = 0.25;

bool isKnownOperation(EOperation operation) {
    switch (operation) {
        case EOperation_Click:
        case EOperation_FastSlide:
        case EOperation_TouchDown:
        case EOperation_TouchUp:
        case EOperation_TurnNode:
        case EOperation_TurnEnd:
        case EOperation_TurnStart:
            return true;
    }
    return false;
}

/// A note of a damaged file that no finger could play would never be judged, so it is left out.
bool isPlayable(const NoteEvent2& event) {
    return event.m_type == ENoteEventType_Note && isKnownOperation(event.m_operation) &&
           (event.m_operationSide == EOperationSide_Left || event.m_operationSide == EOperationSide_Right);
}

bool arePair(const NoteEvent2& note, const NoteEvent2& next) {
    return (note.isHoldStart() && next.isHoldEnd()) || (note.leadsTurn() && next.followsTurn());
}

void linkChains(const std::vector<NoteEvent2*>& notes) {
    for (NoteEvent2* note : notes) {
        if (note->isTurn()) {
            const NoteEvent2* previous = note->m_prevInSide;
            const bool continues = note->leadsTurn() && previous != nullptr && previous->leadsTurn();
            note->m_chainFirst = continues ? previous->m_chainFirst : note;
        }
    }
    for (auto place = notes.rbegin(); place != notes.rend(); ++place) {
        if (NoteEvent2* note = *place; note->isTurn()) {
            const NoteEvent2* next = note->m_nextInSide;
            const bool goesOn = note->leadsTurn() && next != nullptr && next->isTurn();
            note->m_chainLast = goesOn ? next->m_chainLast : note;
        }
    }
}

}  // namespace

Chart::Chart(ChartSheet sheet, const PlayField& field)
    : _sheet(std::move(sheet)), _field(field), _tempo(_sheet.startBpm) {
    orderEvents();
    for (NoteEvent2& event : _sheet.events) {
        event.m_fTimeInMs = _tempo.convertBeatToMs(event.m_fTimeInBeat);
        event.m_fEndTimeInMs = event.m_fTimeInMs;
        if (isPlayable(event)) {
            placeNote(event);
        }
    }
    for (const EOperationSide side : kBothSides) {
        linkPairs(side);
        linkChains(_notes[side]);
    }
    _flowerSchedule = scheduleFlowers(*this);
}

int Chart::getBarIndex(double beat) const {
    return static_cast<int>(std::floor(beat / beatsPerBar()));
}

void Chart::orderEvents() {
    std::vector<NoteEvent2>& events = _sheet.events;
    if (!std::is_sorted(events.begin(), events.end(), CompareNoteEvent2)) {
        std::stable_sort(events.begin(), events.end(), CompareNoteEvent2);
    }
    int index = 0;
    for (NoteEvent2& event : events) {
        event.m_nIndex = index++;
        if (event.m_type == ENoteEventType_BPMChange) {
            _tempo.addChange(event.m_fTimeInBeat, event.m_fBPM);
        } else if (event.m_type == ENoteEventType_EnterFever || event.m_type == ENoteEventType_ExitFever) {
            _feverEvents.push_back(&event);
        }
    }
}

void Chart::placeNote(NoteEvent2& note) {
    std::vector<NoteEvent2*>& notes = _notes[note.m_operationSide];
    NoteEvent2* previous = notes.empty() ? nullptr : notes.back();
    if (previous != nullptr) {
        previous->m_nextInSide = &note;
        note.m_prevInSide = previous;
    }
    if (note.m_operation == EOperation_TurnNode && (previous == nullptr || !previous->leadsTurn())) {
        note.m_operation = EOperation_TurnStart;
    }
    note.m_bLinked = note.m_operation == EOperation_Click || note.m_operation == EOperation_FastSlide;
    note.m_vPosition = _field.convertFlowerToWorld(note.m_vFlowerPosition0, note.m_operationSide);
    _noteCount += note.isHoldEnd() ? 0 : 1;
    notes.push_back(&note);
}

void Chart::linkPairs(EOperationSide side) {
    for (NoteEvent2* note : _notes[side]) {
        NoteEvent2* next = note->m_nextInSide;
        if (next == nullptr || !arePair(*note, *next)) {
            continue;
        }
        note->m_fDurationInBeat = next->m_fTimeInBeat - note->m_fTimeInBeat;
        note->m_fEndTimeInMs = next->m_fTimeInMs;
        note->m_bLinked = true;
        // A node in the middle of a chain is linked only by what comes after it.
        next->m_bLinked = !next->leadsTurn();
        if (note->isHoldStart()) {
            addCheckpoints(*note);
        }
    }
}

void Chart::addCheckpoints(NoteEvent2& hold) {
    const double endBeat = hold.m_nextInSide->m_fTimeInBeat;
    for (double beat = hold.m_fTimeInBeat + kCheckpointBeats; beat < endBeat; beat += kCheckpointBeats) {
        _checkpoints[hold.m_operationSide].push_back({std::trunc(_tempo.convertBeatToMs(beat)), &hold});
    }
}

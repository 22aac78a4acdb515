/*
 * Walks each side's notes up to the clock and plays those still open, with effects and a perfect
 * result. It moves the same cursor that the touch judge reads, so a note passed here is not looked
 * at again for a miss. A linked hold is booked once, at its end; until then its effects are kept
 * on the end note, as this class has no state of its own for them.
 */
#include "play/judge/AutoPlay.h"

#include "play/PlayClock.h"
#include "play/flowers/FlowerMan.h"
#include "play/judge/NoteCursor.h"
#include "play/view/NoteRenderData.h"
#include "play/view/PlayCues.h"

namespace {

bool isOpen(const NoteEvent2& note) {
    // A hold's end is played only if auto play also took its start; when a finger took it, the
    // booking is the finger's. The link is tested first because only then is the previous note
    // known to be the start.
    return note.isHoldEnd() ? note.m_bLinked && note.m_prevInSide->m_bAutoPlayed : !note.m_bJudged;
}

}  // namespace

void AutoPlay::autoPlayNote() {
    for (const EOperationSide side : kBothSides) {
        for (NoteEvent2* note = _play.notes.getCurrentNote(side);
             note != nullptr && note->m_fTimeInMs < _play.clock.nowMs(); note = _play.notes.getCurrentNote(side)) {
            // The cursor moves on before the note is played, so notes that are skipped cannot
            // stall the loop.
            _play.notes.nextCurrentNote(side);
            if (isOpen(*note)) {
                note->m_bAutoPlayed = true;
                note->m_bJudged = true;
                darkenHead(*note);
                play(*note);
            }
        }
    }
}

void AutoPlay::play(NoteEvent2& note) {
    const EOperationSide side = note.m_operationSide;
    if (note.isHoldStart()) {
        startHold(note);
        return;
    }
    if (note.isHoldEnd()) {
        endHold(note);
        return;
    }
    if (note.isTurn()) {
        // Without a flower under the note's point only the green effect is dropped; the turn is
        // still booked below.
        if (const Flower* flower = _play.flowers.getHighestBloomFlower_Turn(note.m_vPosition)) {
            _play.cues.playScreenClickFx_Green(flower->getPosition(), side);
        }
    } else if (note.m_operation == EOperation_FastSlide) {
        _play.cues.playScreenClickFx_Purple(middleOf(side), side);
    } else if (note.m_operation != EOperation_Click) {
        return;
    } else if (note.bearsFlower()) {
        _play.cues.playScreenClickFx_Red(note.m_vPosition, side);
    } else {
        _play.cues.playScreenClickFx_Blue(middleOf(side), side);
    }
    _play.cues.playBottomFx_Click(note);
    book(note);
}

void AutoPlay::startHold(const NoteEvent2& hold) {
    // With no linked end there is nothing later to book the hold at, so it is booked at once.
    if (!hold.m_bLinked) {
        book(hold);
        return;
    }
    const EOperationSide side = hold.m_operationSide;
    NoteEvent2& end = *hold.m_nextInSide;
    if (!hold.bearsFlower()) {
        end.m_autoTouchFx = _play.cues.playScreenLongTouchingFX_Blue(middleOf(side), side);
    } else if (Flower* flower = _play.flowers.getHighestBloomFlower_TouchDown(hold.m_vPosition)) {
        flower->beginHold(hold.m_operationFlowerBorn, hold.m_vPosition);
    }
    end.m_autoBottomFx = _play.cues.playBottomFx_Long(hold);
}

void AutoPlay::endHold(NoteEvent2& end) {
    PlayCues::removeFx_New(end.m_autoTouchFx);
    PlayCues::removeFx_New(end.m_autoBottomFx);
    if (!end.m_prevInSide->bearsFlower()) {
        _play.cues.playScreenLongEndFx_Blue(middleOf(end.m_operationSide), end.m_operationSide);
    }
    book(end);
}

void AutoPlay::book(const NoteEvent2& note) const {
    _play.book({.side = note.m_operationSide, .operation = note.m_operation, .result = EOperationResult_Perfect1});
}

engine::Vec2 AutoPlay::middleOf(EOperationSide side) const {
    return _play.chart.field().middleOf(side, 0.5f);
}

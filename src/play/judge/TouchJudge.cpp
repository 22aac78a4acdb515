/*
 * Keeps one record for each finger, from touchBegan() to touchEnded(), and books results as the
 * finger takes, follows and releases a note. Taps and turns are booked on touch, flicks once the
 * finger has moved far enough, and holds at the touch, at checkpoints and at the release. The
 * judged flag on the note is shared by these paths and by checkMiss(), and keeps a note from being
 * taken twice. update() runs every frame and handles what needs no finger event.
 */
#include "play/judge/TouchJudge.h"

#include "base/Log.h"
#include "play/PlayClock.h"
#include "play/judge/NoteCursor.h"
#include "play/view/NoteRenderData.h"
#include "play/view/PlayCues.h"

using engine::Vec2;

namespace {

constexpr float kFlickDistance = 25;
/// A hold may be let go this long before its end.
constexpr double kReleaseGraceMs = 90;
constexpr PlayCues::Ripple kPressRipple{.height = 150, .radius = 20};
constexpr PlayCues::Ripple kMoveRipple{.height = 120, .radius = 15};

// Cuts towards zero, so 40.7 becomes 40 and -40.7 becomes -40.
int wholeMs(double timeMs) {
    return static_cast<int>(timeMs);
}

void markTaken(NoteEvent2& note) {
    note.m_bJudged = true;
    darkenHead(note);
}

/// A note that was taken away from its flower has no use for it any more.
void wiltOwnFlowerUnless(const NoteEvent2& note, const Flower* taken) {
    // The note's own flower may be the very one just taken, which has to live on. With `taken`
    // null, the own flower wilts in any case.
    if (Flower* own = note.firstLiveFlower(); own != nullptr && own != taken) {
        own->transToDeadFast();
    }
}

}  // namespace

// The checkpoints are read through `_play`, since `context` has been moved from. This needs
// `_play` to stay declared before `_checkpoints`.
TouchJudge::TouchJudge(JudgeContext context) : _play(std::move(context)), _checkpoints(_play.chart) {}

void TouchJudge::touchBegan(int id, Vec2 position) {
    if (const auto stale = _touches.find(id); stale != _touches.end()) {
        // Its release came while nobody listened. A hold it kept must still be booked.
        base::log("onTouchesBegan already exist ID: %d", id);
        touchEnded(id, stale->second.position);
    }
    MyTouch& touch = _touches[id];
    touch.startPosition = position;
    touch.startTime = nowMs();
    touch.position = position;
    _play.cues.playRippleStart(position, kPressRipple);

    // Reaches ahead by the last judge window: at 1000 ms with a last window of 150, notes before
    // 1150 can be taken.
    touch.note = _play.notes.getCurrentNote_TouchDown(sideOf(position), _play.clock.nowMs() + _play.windows.back());
    if (touch.note == nullptr) {
        _play.cues.playScreenFreeClickFx(position);
    } else if (touch.note->isTurn()) {
        takeTurn(touch);
    } else if (touch.note->isHoldStart()) {
        base::log("onTouchesBegan EOperation_TouchDown %d", touch.note->m_nIndex);
        takeHold(touch);
    } else if (touch.note->m_operation == EOperation_Click) {
        base::log("onTouchesBegan EOperation_Click %d", touch.note->m_nIndex);
        takeTap(touch);
    } else {
        // A flick is only remembered here; followFlick() judges it when the finger moves.
        base::log("onTouchesBegan EOperation_FastSlide %d", touch.note->m_nIndex);
    }
}

void TouchJudge::takeTap(MyTouch& touch) {
    NoteEvent2& note = *touch.note;
    const EOperationSide side = note.m_operationSide;
    // The flower is found by the point alone, so it need not be this note's own. A tap that misses
    // every flower still takes the note, but is booked as without its flower.
    Flower* flower = note.bearsFlower() ? _play.flowers.getHighestBloomFlower_Click(touch.position) : nullptr;
    if (flower != nullptr) {
        _play.flowers.removeLiveFlower(*flower);
        _play.cues.playScreenClickFx_Red(touch.position, side);
    } else {
        _play.cues.playScreenClickFx_Blue(touch.position, side);
    }
    touch.result = resultByTime(note);
    _play.book({true, side, EOperation_Click, touch.result, flower != nullptr || !note.bearsFlower(), touch.position});
    _play.cues.playBottomFx_Click(note);
    markTaken(note);
}

void TouchJudge::takeHold(MyTouch& touch) {
    NoteEvent2& note = *touch.note;
    Flower* flower = note.bearsFlower() ? _play.flowers.getHighestBloomFlower_TouchDown(touch.position) : nullptr;
    touch.result = resultByTime(note);
    touch.flower = HeldFlower(flower);
    // bookHold() reads the touch's result and flower, so both are set before it. A hold without
    // checkpoints has no later moment to be completed at and is final right away.
    bookHold(touch, !_checkpoints.anyPendingFor(note));

    touch.bottomFx = _play.cues.playBottomFx_Long(note);
    if (flower == nullptr) {
        touch.screenFx = _play.cues.playScreenLongTouchingFX_Blue(touch.position, note.m_operationSide);
    } else {
        flower->beginHold(note.m_operationFlowerBorn, touch.position);
    }
    note.m_bJudged = true;
    if (flower != nullptr || !note.bearsFlower()) {
        darkenHead(note);
    }
    wiltOwnFlowerUnless(note, flower);
}

void TouchJudge::takeTurn(MyTouch& touch) {
    NoteEvent2& note = *touch.note;
    Flower* own = note.firstLiveFlower();
    // The null test keeps "no own flower" and "no flower under the finger" from comparing equal
    // and counting as a hit.
    const bool onFlower = own != nullptr && own == _play.flowers.getHighestBloomFlower_Turn(touch.position);
    touch.result = note.followsTurn() ? resultByChain(note) : resultByTime(note);
    _play.cues.playBottomFx_Click(note);
    _play.book({true, note.m_operationSide, note.m_operation, touch.result, onFlower, touch.position});
    markTaken(note);
    if (onFlower) {
        touch.flower = HeldFlower(own);
        _play.cues.playScreenClickFx_Green(own->getPosition(), note.m_operationSide);
    }
    if (own != nullptr) {
        own->transToDeadFast();
    }
}

void TouchJudge::touchMoved(int id, Vec2 position) {
    const auto found = _touches.find(id);
    if (found == _touches.end()) {
        if (!_touches.empty()) {
            base::log("rgame onTouchesMoved can not find ID: %d", id);
        }
        return;
    }
    MyTouch& touch = found->second;
    touch.position = position;
    _play.cues.playRippleStart(position, kMoveRipple);
    if (touch.note == nullptr) {
        return;
    }
    if (touch.note->isTurn()) {
        followTurn(touch);
    } else if (touch.note->isHoldStart()) {
        followHold(touch);
    } else if (touch.note->m_operation == EOperation_FastSlide) {
        followFlick(touch);
    }
}

void TouchJudge::followFlick(MyTouch& touch) {
    NoteEvent2& note = *touch.note;
    // A flick already booked, or missed while the finger was resting, is not booked again. The
    // distance must exceed the limit: exactly 25 is not enough.
    if (note.m_bJudged || touch.position.distance(touch.startPosition) <= kFlickDistance) {
        return;
    }
    const EOperationSide side = sideOf(touch.position);
    // The span here is the finger's, from touch-down to now, and the note's time is held against
    // it; resultByChain() does the reverse, with the chain's span and the current time.
    const int differenceMs = computeDeltaTimeForDuration(touch.startTime, nowMs(), wholeMs(note.m_fTimeInMs));
    _play.cues.playScreenClickFx_Purple(touch.position, side);
    _play.book(
        {true, side, EOperation_FastSlide, computeOperationResult(_play.windows, differenceMs), true, touch.position});
    _play.cues.playBottomFx_Click(note);
    markTaken(note);
}

void TouchJudge::followHold(MyTouch& touch) {
    // The finger may stay down after the hold has ended; its effects stop all the same.
    if (wholeMs(touch.note->m_fEndTimeInMs) < _play.clock.nowMs()) {
        endHoldEffects(touch);
        return;
    }
    PlayCues::moveFx(touch.screenFx, touch.position);
    Flower* flower = touch.flower.get();
    if (flower != nullptr && touch.note->m_operationFlowerBorn == EOperationFlowerBorn_Circle) {
        flower->moveWithTouchAlongTail(touch.position);
    }
}

// Moves the finger along its chain. The flower just reached stays alive as the touch's flower and
// wilts when the next one is reached; the last of the chain wilts at once.
void TouchJudge::followTurn(MyTouch& touch) {
    Flower* flower = getBloomFlower_Turn(touch.turnFlowerDistances, touch.position, *touch.note);
    if (flower == nullptr) {
        return;
    }
    wiltOwnFlowerUnless(*touch.note, flower);
    // The map is keyed by address and flowers are used again from a pool, so an old distance must
    // not be left for the next use.
    touch.turnFlowerDistances.erase(flower);

    NoteEvent2& reached = *flower->entry()->note;
    const EOperationSide side = sideOf(touch.position);
    touch.result = resultByChain(reached);
    _play.cues.playBottomFx_Click(reached);
    _play.cues.playScreenClickFx_Green(touch.position, side);
    _play.book({true, side, touch.note->m_operation, touch.result, true, touch.position});
    markTaken(reached);
    // From here on, the next move searches the chain from the reached note.
    touch.note = &reached;
    touch.flower = HeldFlower(flower);
    if (reached.m_operation == EOperation_TurnEnd) {
        flower->transToDeadFast();
    }
}

void TouchJudge::touchEnded(int id, Vec2 position) {
    _play.cues.playRippleStart(position, kPressRipple);
    const auto found = _touches.find(id);
    if (found == _touches.end()) {
        base::log("onTouchesEnded can not find ID: %d", id);
        return;
    }
    MyTouch& touch = found->second;
    touch.position = position;
    endHoldEffects(touch);
    if (touch.note != nullptr && touch.note->isHoldStart()) {
        releaseHold(touch);
    } else if (Flower* flower = touch.flower.get()) {
        flower->removeTail();
    }
    // Comes last, because `touch` refers into this entry.
    _touches.erase(found);
}

void TouchJudge::releaseHold(MyTouch& touch) {
    const NoteEvent2& hold = *touch.note;
    if (Flower* held = touch.flower.get()) {
        held->transToDeadFast();
    }
    if (Flower* own = hold.firstLiveFlower(); own != nullptr && own->state() == Flower::State::Bloom) {
        own->transToDeadFast();
    }
    // With no checkpoint left, the hold has already been booked as final.
    if (!_checkpoints.anyPendingFor(hold)) {
        return;
    }
    _checkpoints.dropAllOf(hold);
    // For a hold ending at 2000 ms, a release at 1950 gives -40 and keeps the touch-down's result;
    // one at 1800 gives 110 and is judged as early by that much.
    const double earlyMs = hold.m_fEndTimeInMs - kReleaseGraceMs - _play.clock.nowMs();
    if (earlyMs < 0) {
        bookHold(touch, true);
        return;
    }
    const EOperationResult result = computeEarlyReleaseResult(_play.windows, wholeMs(earlyMs));
    _play.book({true, hold.m_operationSide, EOperation_TouchDown, result, true, touch.position});
    if (result == EOperationResult_Bad) {
        darkenTail(hold);
    }
}

void TouchJudge::endHoldEffects(MyTouch& touch) {
    if (touch.screenFx) {
        // The side is that of the touch-down, as the finger may have crossed to the other side
        // since.
        _play.cues.playScreenLongEndFx_Blue(touch.position, sideOf(touch.startPosition));
    }
    PlayCues::removeFx_New(touch.screenFx);
    PlayCues::removeFx_New(touch.bottomFx);
}

void TouchJudge::update() {
    for (const EOperationSide side : kBothSides) {
        while (const NoteEvent2* hold = _checkpoints.passNext(side, _play.clock.nowMs())) {
            passCheckpoint(*hold);
        }
    }
    for (const EOperationSide side : kBothSides) {
        checkMiss(side);
    }
}

void TouchJudge::passCheckpoint(const NoteEvent2& hold) {
    for (auto& [id, touch] : _touches) {
        _play.cues.playRippleDoing(touch.position, kPressRipple);
        if (touch.note != &hold) {
            continue;
        }
        // The point just passed is already out of the queue, so none pending means it was the
        // hold's last. In between, only results better than bad are booked.
        if (!_checkpoints.anyPendingFor(hold)) {
            bookHold(touch, true);
            endHoldEffects(touch);
        } else if (touch.result < EOperationResult_Bad) {
            bookHold(touch, false);
        }
    }
}

void TouchJudge::bookHold(const MyTouch& touch, bool isFinal) {
    const bool withFlower = touch.flower.wasTaken() || !touch.note->bearsFlower();
    _play.book({isFinal, touch.note->m_operationSide, EOperation_TouchDown, touch.result, withFlower, touch.position});
}

void TouchJudge::checkMiss(EOperationSide side) {
    NoteEvent2* note = _play.notes.getCurrentNote(side);
    if (note == nullptr) {
        return;
    }
    if (!note->m_bJudged) {
        // A turn is given until the last note of its chain. With a last window of 150, a note at
        // 1000 ms still waits at 1150 and is missed after that.
        const double lastChanceMs = (note->isTurn() ? note->m_chainLast : note)->m_fTimeInMs;
        if (_play.clock.nowMs() - lastChanceMs <= _play.windows.back()) {
            return;
        }
        if (note->isTouchable()) {
            darkenTail(*note);
            // Relies on transToDeadFast() taking the flower out of the live ones; otherwise the
            // loop would not end.
            while (Flower* flower = note->firstLiveFlower()) {
                flower->transToDeadFast();
            }
            _play.book({.side = side, .operation = note->m_operation, .result = EOperationResult_Miss});
            // A finger may still point at this note; the flag stops a late flick from booking it a
            // second time.
            note->m_bJudged = true;
        }
    }
    // One step for each side and call. Judged notes, and untouchable ones past their time, are
    // passed without a booking.
    _play.notes.nextCurrentNote(side);
}

int TouchJudge::nowMs() const {
    return wholeMs(_play.clock.nowMs());
}

EOperationResult TouchJudge::resultByTime(const NoteEvent2& note) const {
    // Negative when early, positive when late: a note at 1000 ms touched at 1040 gives 40.
    return computeOperationResult(_play.windows, wholeMs(_play.clock.nowMs() - note.m_fTimeInMs));
}

EOperationResult TouchJudge::resultByChain(const NoteEvent2& note) const {
    const int firstMs = wholeMs(note.m_chainFirst->m_fTimeInMs);
    const int lastMs = wholeMs(note.m_chainLast->m_fTimeInMs);
    return computeOperationResult(_play.windows, computeDeltaTimeForDuration(firstMs, lastMs, nowMs()));
}

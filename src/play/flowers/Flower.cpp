/*
 * Takes a pooled flower through its life: `addToScene` ties it to a schedule entry, `update` moves
 * it from bud to bloom to death by the clock, and `removeFromScene` unties it for reuse. While a
 * finger holds it, `ownFx` is the running effect and also the sign that the hold has begun. The
 * note lists its flowers by plain pointer, so both death and removal take this one off the list.
 */
#include "play/flowers/Flower.h"

#include "play/chart/Chart.h"
#include "play/chart/MusicplayerCurve.h"
#include "play/effects/Fx.h"
#include "play/view/PlayCues.h"

using engine::Vec2;

namespace {

constexpr float kFastDeathSpeed = 4;

}  // namespace

// Ignores `sizeFactor`, so a bud is tested with the full radius. An entry of size 120 gives radius
// 60, and a scale of 0.3 then reaches 18.
bool Flower::isPointIn(Vec2 point, float scale) const {
    return point.distance(getPosition()) <= scale * radius;
}

void Flower::addToScene(const NoteFlowerEvent& entry) {
    _entry = &entry;
    _state = State::New;
    radius = entry.size / 2;
    sizeFactor = 0;
    entry.note->m_flowers.push_back(this);
    _view.dress(entry);
    growTail(*entry.note);
}

// Only a circle hold stores its tail points in the note; a turn's line to the next turn goes
// straight to the view.
void Flower::growTail(NoteEvent2& note) {
    const PlayField& field = _stage.chart.field();
    if (note.isHoldStart() && note.m_operationFlowerBorn == EOperationFlowerBorn_Circle) {
        const MusicplayerCurve curve(note.m_vFlowerPosition0, note.m_vFlowerPosition1, note.m_vFlowerPosition2);
        note.m_vTailPoints = curve.tailPoints(field, note.m_operationSide);
        _view.addTail("long", note.m_vTailPoints);
    } else if (const NoteEvent2* next = getNextTurnNoteEvent2(note); next != nullptr && note.leadsTurn()) {
        const MusicplayerCurve line(note.m_vFlowerPosition0, note.m_vFlowerPosition0, next->m_vFlowerPosition0);
        _view.addTail("turn", line.tailPoints(field, note.m_operationSide));
    }
}

// Called again and again: the state checks in the transitions let each take effect once. With
// bloomTime 1000 and deadTime 2000, the flower is a bud before 1000, blooms from 1000 and wilts
// from 2000.
void Flower::update(double nowMs) {
    if (_state == State::Dead) {
        return;
    }
    if (nowMs < _entry->bloomTime) {
        transToFade();
    } else if (nowMs < _entry->deadTime) {
        transToBloom();
    } else if (nowMs < _entry->removeTime) {
        transToDead(1);
    }
}

void Flower::transToFade() {
    if (_state == State::New) {
        _state = State::Fade;
        sizeFactor = FlowerView::kBudScale;
        _view.bud(*_entry);
    }
}

void Flower::transToBloom() {
    if (_state == State::Fade) {
        _state = State::Bloom;
        sizeFactor = 1;
        _view.bloom(*_entry);
    }
}

// Keeps `_entry`, because the flower stays in the scene while it wilts and its owner still reads
// the entry's times.
void Flower::transToDead(float speed) {
    _state = State::Dead;
    sizeFactor = 1;
    _view.wilt(*_entry, speed);
    if (ownFx) {
        if (_entry->note->m_operationFlowerBorn == EOperationFlowerBorn_Long) {
            _stage.cues.playScreenLongEndFx_Red(ownFx->getPosition(), _entry->side);
        } else {
            _stage.cues.playScreenLongEndFx_Yellow(ownFx->getPosition(), _entry->side);
        }
        PlayCues::removeFx_New(ownFx);
    }
    std::erase(_entry->note->m_flowers, this);
}

void Flower::transToDeadFast() {
    transToDead(kFastDeathSpeed);
}

// Needs a non-null `_entry`, and clears it last because the note is reached through it. For a
// flower that has already died, the erase finds nothing and does no harm.
void Flower::removeFromScene() {
    _state = State::Dead;
    _view.remove();
    PlayCues::removeFx_New(ownFx);
    std::erase(_entry->note->m_flowers, this);
    _entry->note->m_vTailPoints = std::vector<Vec2>();
    _entry = nullptr;
}

void Flower::beginHold(EOperationFlowerBorn mode, Vec2 point) {
    if (mode == EOperationFlowerBorn_Long) {
        transToTouchDown();
    } else {
        startMoveWithTouchAlongTail(point);
    }
}

void Flower::transToTouchDown() {
    PlayCues::removeFx_New(ownFx);
    ownFx = _stage.cues.playScreenLongTouchingFX_Red(getPosition(), _entry->side);
    sizeFactor = 1;
    _view.spinUnderFinger();
}

// If the finger is out of the tail's reach, `ownFx` stays empty and `moveWithTouchAlongTail` goes
// on ignoring the finger.
void Flower::startMoveWithTouchAlongTail(Vec2 point) {
    if (ownFx) {
        return;
    }
    if (const std::optional<Vec2> reached = _view.eatTailUpTo(point)) {
        _view.vanishAt(*reached);
        ownFx = _stage.cues.playScreenLongTouchingFX_Yellow(*reached, _entry->side);
    }
}

void Flower::moveWithTouchAlongTail(Vec2 point) {
    if (!ownFx) {
        return;
    }
    if (const std::optional<Vec2> reached = _view.eatTailUpTo(point)) {
        ownFx->setPosition(*reached);
    }
}

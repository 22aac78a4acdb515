/*
 * Moves one hand on each side through the chart's notes, a little ahead of the music. Each
 * update() looks at the current teacher note of both sides and, once one is near enough, steps the
 * cursor past it and starts its gesture. The gesture is a set of timed actions whose waits are
 * worked out from the clock at that moment, so nothing corrects them afterwards.
 */
#include "play/view/TutorialHands.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Lookup.h"
#include "play/PlayClock.h"
#include "play/chart/MusicplayerCurve.h"
#include "play/flowers/FlowerMan.h"
#include "play/view/PlayNodes.h"

using namespace engine;

namespace {

constexpr int kZOrder = 9'999'999;
constexpr float kLeadSeconds = 0.3f;
constexpr float kMoveSeconds = 0.2f;
constexpr float kHopSeconds = 0.05f;
constexpr float kPressedScale = 0.8f;
constexpr float kRestHeight = 0.3f;
constexpr Vec2 kFlick{200, 20};

// A note that is already due gives a negative time, which becomes zero so that the gesture starts
// at once.
Ref<Action> wait(float seconds) {
    return delay(std::max(seconds, 0.f));
}

/// The way of a hand along the tail of a circle hold; null when the tail is a single point.
Ref<Action> followTail(const NoteEvent2& hold, const PlayField& field, float seconds) {
    const MusicplayerCurve curve(hold.m_vFlowerPosition0, hold.m_vFlowerPosition1, hold.m_vFlowerPosition2);
    const auto pointAt = [&](float t) {
        return field.convertFlowerToWorld(curve.getPositionT(t), hold.m_operationSide);
    };
    if (curve.kind() == MusicplayerCurve::Kind::Point) {
        return nullptr;
    }
    // The left side is mirrored, so the direction has to be found on the screen.
    const MusicplayerCurve onScreen(pointAt(0), pointAt(0.5f), pointAt(1));
    // Whatever is not an arc on the screen is travelled in a straight line to the end of the tail.
    if (onScreen.kind() != MusicplayerCurve::Kind::Arc) {
        return moveTo(seconds, pointAt(1));
    }
    return moveAround(seconds, onScreen.circle().center, onScreen.circle().radius, toDegrees(onScreen.sweep()));
}

}  // namespace

TutorialHands::TutorialHands(const Chart& chart, const PlayClock& clock, const FlowerMan& flowers,
                             const PlayNodes& nodes)
    : _chart(chart), _clock(clock), _flowers(flowers), _teacherNotes(chart) {
    for (const EOperationSide side : kBothSides) {
        Node* hand = child<Node>(nodes.root, side == EOperationSide_Left ? "handleft" : "handright");
        hand->setPosition(nodes.positionOf(*hand));
        // The layer is fitted to the screen already.
        hand->setScale(1);
        nodes.bloomLayer->addChild(hand, kZOrder);
        _hands[side] = hand;
    }
}

void TutorialHands::update() {
    for (const EOperationSide side : kBothSides) {
        const NoteEvent2* note = getCurrentTeacherNote(side);
        if (note != nullptr && secondsUntil(*note) <= kLeadSeconds) {
            // Stepping first means that a note is taken once, even if teachHandAction() then skips
            // it. One call takes at most one note a side.
            nextTeacherNote(side);
            teachHandAction(*note);
        }
    }
}

void TutorialHands::teachHandAction(const NoteEvent2& note) {
    if (!note.isTouchable() || note.followsTurn()) {
        return;
    }
    const bool isLeft = note.m_operationSide == EOperationSide_Left;
    Node* hand = _hands[note.m_operationSide];
    if (note.bearsFlower()) {
        // The fingertip is in the upper corner that faces the lanes.
        hand->setAnchorPoint({isLeft ? 1 : 0, 1});
        // The approach takes 0.2 s of the 0.3 s lead, so the hand normally arrives before the note
        // is due.
        hand->run(moveTo(kMoveSeconds, note.m_vPosition));
    } else {
        resetHandPosition(note);
    }

    if (note.m_operation == EOperation_FastSlide) {
        // The flick is centred on the note's time. With 0.3 s left it waits 0.2 s, just until the
        // approach ends, and is half way through its 0.2 s move when the note is due.
        hand->run(sequence(wait(secondsUntil(note) - kMoveSeconds / 2),
                           moveBy(kMoveSeconds, {isLeft ? -kFlick.x : kFlick.x, kFlick.y})));
    } else if (note.isTurn()) {
        traceChain(note);
    } else {
        pressAndHold(note);
    }
}

void TutorialHands::resetHandPosition(const NoteEvent2& note) {
    Node* hand = _hands[note.m_operationSide];
    hand->setAnchorPoint({0.5f, 0.5f});
    hand->run(moveTo(kMoveSeconds, _chart.field().middleOf(note.m_operationSide, kRestHeight)));
}

void TutorialHands::pressAndHold(const NoteEvent2& note) {
    // Note times are in milliseconds and actions in seconds: a note from 2000 to 3500 is held for
    // 1.5 s.
    const auto holdSeconds = static_cast<float>((note.m_fEndTimeInMs - note.m_fTimeInMs) / 1000);
    const bool travels = note.isHoldStart() && note.m_operationFlowerBorn == EOperationFlowerBorn_Circle;
    // followTail() gives null for a tail that is a single point, and then no press is run.
    if (const Ref<Action> hold = travels ? followTail(note, _chart.field(), holdSeconds) : wait(holdSeconds)) {
        // The hand is fully pressed just as the note is due: with 0.3 s left it waits 0.1 s and
        // shrinks for 0.2 s. The hold follows, and then the hand grows back to full size.
        _hands[note.m_operationSide]->run(sequence(wait(secondsUntil(note) - kMoveSeconds),
                                                   scaleTo(kMoveSeconds, kPressedScale), hold,
                                                   scaleTo(kMoveSeconds, 1)));
    }
}

void TutorialHands::traceChain(const NoteEvent2& start) {
    const auto hopTo = [&](const NoteEvent2& node, Vec2 place) {
        // Every hop of the chain is started now as an action of its own, and only the waits keep
        // them in order. A node due in 1 s waits 0.95 s and is reached on time. The hand is chosen
        // by the node's own side.
        _hands[node.m_operationSide]->run(sequence(wait(secondsUntil(node) - kHopSeconds), moveTo(kHopSeconds, place)));
    };
    // Without such a flower the first hop is left out, and the hand stays where its approach takes
    // it.
    if (const Flower* flower = _flowers.getHighestBloomFlower_Turn(start.m_vPosition)) {
        hopTo(start, flower->getPosition());
    }
    for (const NoteEvent2* node = getNextTurnNoteEvent2(start); node != nullptr; node = getNextTurnNoteEvent2(*node)) {
        hopTo(*node, node->m_vPosition);
    }
}

float TutorialHands::secondsUntil(const NoteEvent2& note) const {
    return static_cast<float>((note.m_fTimeInMs - _clock.nowMs()) / 1000);
}

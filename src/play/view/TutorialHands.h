#pragma once

#include "play/judge/NoteCursor.h"

namespace engine {
class Node;
}
class FlowerMan;
class PlayClock;
struct PlayNodes;

/// The two hands of the teaching play, which act out each note as it comes.
class TutorialHands {
public:
    /// The scene must have added the hands to its layout.
    TutorialHands(const Chart& chart, const PlayClock& clock, const FlowerMan& flowers, const PlayNodes& nodes);

    void update();

private:
    const NoteEvent2* getCurrentTeacherNote(EOperationSide side) const { return _teacherNotes.getCurrentNote(side); }
    void nextTeacherNote(EOperationSide side) { _teacherNotes.nextCurrentNote(side); }
    void teachHandAction(const NoteEvent2& note);
    void resetHandPosition(const NoteEvent2& note);
    void pressAndHold(const NoteEvent2& note);
    void traceChain(const NoteEvent2& start);
    float secondsUntil(const NoteEvent2& note) const;

    const Chart& _chart;
    const PlayClock& _clock;
    const FlowerMan& _flowers;
    NoteCursor _teacherNotes;
    PerSide<engine::Node*> _hands{};
};

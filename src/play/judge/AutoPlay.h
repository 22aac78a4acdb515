#pragma once

#include "play/chart/NoteEvent2.h"
#include "play/judge/JudgeContext.h"

/// Plays every note that no finger has taken, at the moment it crosses the judge line.
class AutoPlay {
public:
    explicit AutoPlay(JudgeContext context) : _play(std::move(context)) {}

    void autoPlayNote();

private:
    void play(NoteEvent2& note);
    void startHold(const NoteEvent2& hold);
    void endHold(NoteEvent2& end);
    void book(const NoteEvent2& note) const;
    /// Where the effects of a note without a flower are shown.
    engine::Vec2 middleOf(EOperationSide side) const;

    JudgeContext _play;
};

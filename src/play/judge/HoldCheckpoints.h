#pragma once

#include <deque>

#include "play/chart/Chart.h"

/// The hold checkpoints that have not been passed yet.
class HoldCheckpoints {
public:
    explicit HoldCheckpoints(const Chart& chart);

    bool anyPendingFor(const NoteEvent2& hold) const;
    void dropAllOf(const NoteEvent2& hold);
    /// Passes the side's next checkpoint when it lies before `nowMs` and returns its hold; else null.
    const NoteEvent2* passNext(EOperationSide side, double nowMs);

private:
    PerSide<std::deque<TouchingJudgePoint>> _pending;
};

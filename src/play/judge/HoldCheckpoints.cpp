/*
 * Keeps each side's checkpoints in a queue that shrinks from the front as time passes, or by a
 * whole hold when one is given up.
 */
#include "play/judge/HoldCheckpoints.h"

#include <algorithm>

namespace {

// Binary search for the hold's block, which needs the queue ordered by hold index. For indices 4,
// 4, 7, 7, 9 and hold 7 it gives positions 2 to 4, the end excluded; a hold without points gives
// an empty range.
auto pointsOf(const NoteEvent2& hold, const std::deque<TouchingJudgePoint>& pending) {
    const auto holdIndex = [](const TouchingJudgePoint& point) { return point.m_note->m_nIndex; };
    const auto first = std::partition_point(pending.begin(), pending.end(),
                                            [&](const auto& point) { return holdIndex(point) < hold.m_nIndex; });
    const auto end = std::partition_point(first, pending.end(),
                                          [&](const auto& point) { return holdIndex(point) == hold.m_nIndex; });
    return std::pair(first, end);
}

}  // namespace

HoldCheckpoints::HoldCheckpoints(const Chart& chart) {
    for (const EOperationSide side : kBothSides) {
        _pending[side].assign(chart.checkpoints(side).begin(), chart.checkpoints(side).end());
    }
}

bool HoldCheckpoints::anyPendingFor(const NoteEvent2& hold) const {
    const auto [first, end] = pointsOf(hold, _pending[hold.m_operationSide]);
    return first != end;
}

void HoldCheckpoints::dropAllOf(const NoteEvent2& hold) {
    std::deque<TouchingJudgePoint>& pending = _pending[hold.m_operationSide];
    const auto [first, end] = pointsOf(hold, pending);
    pending.erase(first, end);
}

const NoteEvent2* HoldCheckpoints::passNext(EOperationSide side, double nowMs) {
    std::deque<TouchingJudgePoint>& pending = _pending[side];
    // Only the front is tested, so times must ascend too. A point at 500 ms passes once the clock
    // is beyond 500.
    if (pending.empty() || pending.front().m_fTimeInMs >= nowMs) {
        return nullptr;
    }
    const NoteEvent2* hold = pending.front().m_note;
    pending.pop_front();
    return hold;
}

#pragma once

#include "engine/Geometry.h"
#include "play/chart/ChartVocabulary.h"
#include "play/rules/EOperationResult.h"

/// One judgement, on its way to be booked.
struct Judgement {
    /// Each note gets one final judgement, which counts for life and score. The others only feed the combo.
    bool isFinal = true;
    EOperationSide side = EOperationSide_Left;
    EOperation operation = EOperation_Click;
    EOperationResult result = EOperationResult_Miss;
    /// The note was hit on its flower, or has none.
    bool withFlower = true;
    /// Where the result is shown. (0, 0) stands for the side's fixed place.
    engine::Vec2 position;
};

/// The result for a touch that is `differenceMs` early or late.
EOperationResult computeOperationResult(const JudgeWindows& windows, int differenceMs);

/// The result for a hold that is let go `differenceMs` too early. It is never a miss.
EOperationResult computeEarlyReleaseResult(const JudgeWindows& windows, int differenceMs);

/// How far `timeMs` lies outside the span between the other two.
int computeDeltaTimeForDuration(int oneEndMs, int otherEndMs, int timeMs);

/*
 * Turns time differences into results by comparing them with the judge windows.
 */
#include "play/rules/Judgement.h"

#include <algorithm>
#include <cstdlib>

// The index of the first window wider than the distance is the result. With windows 40, 80, 120,
// 160 and 200, a difference of -80 gives Perfect3, as 80 is not below 80; 200 fits none and gives
// index 5, the miss.
EOperationResult computeOperationResult(const JudgeWindows& windows, int differenceMs) {
    const auto isInside = [distanceMs = std::abs(differenceMs)](int windowMs) { return distanceMs < windowMs; };
    return static_cast<EOperationResult>(std::find_if(windows.begin(), windows.end(), isInside) - windows.begin());
}

EOperationResult computeEarlyReleaseResult(const JudgeWindows& windows, int differenceMs) {
    const EOperationResult result = computeOperationResult(windows, differenceMs);
    if (result <= EOperationResult_Perfect3) {
        return result;
    }
    // A gate's buff may widen the better windows until no room is left for a bad.
    const bool badExists = *std::max_element(windows.begin(), windows.end() - 1) < windows.back();
    return badExists ? EOperationResult_Bad : EOperationResult_Great;
}

// The ends may come in either order. For 300 and 100, a time of 350 gives 50 and a time of 200
// gives 0.
int computeDeltaTimeForDuration(int oneEndMs, int otherEndMs, int timeMs) {
    return std::abs(timeMs - std::clamp(timeMs, std::min(oneEndMs, otherEndMs), std::max(oneEndMs, otherEndMs)));
}

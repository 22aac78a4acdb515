#pragma once

#include <vector>

#include "play/rules/EOperationResult.h"

/// The result of one song, or the sum over the songs of a challenge gate or an activity run.
struct Score {
    /// Final judgements, indexed by EOperationResult.
    std::vector<int> resultCounts = std::vector<int>(kOperationResultCount);
    int maxCombo = 0;
    /// Life was above 0 at the end.
    bool bHaveLife = true;
    float hp = 100;
    int schemeId = 0;
    /// The score shown during the play.
    float multipleScore = 0;
    /// Accuracy, 0 to 100.
    float professionScore = 0;
    int evaluation = 0;
    /// 1 to 8, and 0 until a song has been played.
    int honour = 0;
    /// `flowerNoteCount` as a percentage of `noteCount`.
    float flowerRate = 0;
    /// Set by the score scene.
    bool breakRecord = false;
    std::vector<int> props;
    int noteCount = 0;
    /// Notes that were hit with their flower, or have none.
    int flowerNoteCount = 0;

    /// The judgements that break the combo.
    int badAndMissCount() const { return resultCounts[EOperationResult_Bad] + resultCounts[EOperationResult_Miss]; }

    bool operator==(const Score&) const = default;
};

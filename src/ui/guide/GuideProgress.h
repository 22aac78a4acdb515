#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/RecordsFwd.h"

/// How far the player has come through the guide. A position outside the guide reads as 0 or false, and changing
/// one does nothing.
class GuideProgress {
public:
    static constexpr int kPositionCount = 54;

    static bool isPosition(int position) { return position >= 0 && position < kPositionCount; }

    GuideProgress() = default;
    /// From the server's record, whose ids are "P" and the position.
    explicit GuideProgress(const std::vector<model::GuidePos>& record);

    int timesGuided(int position) const;
    /// Also takes back that the position's requirements are met.
    void markGuided(int position);

    bool areRequirementsMet(int position) const;
    void setRequirementsMet(int position, bool met);
    void clearRequirements() { _requirementsMet = {}; }

    /// The counters as the server takes them.
    std::string toJson() const;

private:
    std::array<int, kPositionCount> _timesGuided{};
    std::array<bool, kPositionCount> _requirementsMet{};
};

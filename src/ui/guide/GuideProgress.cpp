/*
 * Keeps a guided counter and a requirements flag for each guide position. The counters come from
 * the server's record and go back through toJson; the flags take part in neither. Positions are
 * checked before each indexed access, so an outside value never makes it throw.
 */
#include "ui/guide/GuideProgress.h"

#include <charconv>
#include <limits>

#include "model/UserRecords.h"

namespace {

/// -1 when no number follows the id's first character.
int positionOf(const std::string& id) {
    // The first character is skipped unchecked: "P12" gives 12. A number too large for an int also
    // leaves the -1, which the constructor then drops.
    int position = -1;
    if (!id.empty()) {
        std::from_chars(id.data() + 1, id.data() + id.size(), position);
    }
    return position;
}

}  // namespace

GuideProgress::GuideProgress(const std::vector<model::GuidePos>& record) {
    for (const model::GuidePos& entry : record) {
        if (const int position = positionOf(entry.getId()); isPosition(position)) {
            // If an id occurs twice, the later entry wins.
            _timesGuided.at(position) = entry.getCount();
        }
    }
}

int GuideProgress::timesGuided(int position) const {
    return isPosition(position) ? _timesGuided.at(position) : 0;
}

void GuideProgress::markGuided(int position) {
    setRequirementsMet(position, false);
    // Stops at the largest int, since counting past it would overflow.
    if (isPosition(position) && _timesGuided.at(position) < std::numeric_limits<int>::max()) {
        ++_timesGuided.at(position);
    }
}

bool GuideProgress::areRequirementsMet(int position) const {
    return isPosition(position) && _requirementsMet.at(position);
}

void GuideProgress::setRequirementsMet(int position, bool met) {
    if (isPosition(position)) {
        _requirementsMet.at(position) = met;
    }
}

std::string GuideProgress::toJson() const {
    std::string members;
    for (int position = 0; position < kPositionCount; ++position) {
        // A comma goes before each member but the first, as in {"GuidedPos":{"P0":2,"P1":0}},
        // continued up to P53.
        members += position == 0 ? "\"P" : ",\"P";
        members += std::to_string(position) + "\":" + std::to_string(timesGuided(position));
    }
    return R"({"GuidedPos":{)" + members + "}}";
}

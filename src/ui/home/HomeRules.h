#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/RecordsFwd.h"

/// The way from the start of a level to the next.
struct LevelProgress {
    int gained = 0;
    int needed = 0;
    /// From 0 to 1.
    float ratio = 0;

    bool operator==(const LevelProgress&) const = default;
};

/// Entry L - 1 of the table is the experience at which level L begins. A level that leads nowhere is the top one, whose
/// bar is full.
LevelProgress levelProgress(const std::vector<int>& table, int level, int experience);

/// Nothing when the user's list has no such slot.
std::optional<int> wornEquipId(const model::User& user, int slot);

/// The picture file of what the user wears there. Empty when that is unknown.
std::string wornEquipPicture(const model::User& user, int slot);

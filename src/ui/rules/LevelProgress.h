#pragma once

#include <vector>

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

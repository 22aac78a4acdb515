/*
 * Works out how far an experience total has come between two neighbouring entries of a level
 * table.
 */
#include "ui/rules/LevelProgress.h"

#include <algorithm>

#include "ui/rules/WholeNumbers.h"

LevelProgress levelProgress(const std::vector<int>& table, int level, int experience) {
    constexpr LevelProgress kTopLevel{0, 0, 1};
    if (level < 1) {
        return {};
    }
    // The size is tested first, so that table[level] is never read past the end. With the table
    // {0, 100, 300}, level 2 and experience 150, the result is 50 of 200 and a ratio of 0.25.
    if (level >= std::ssize(table) || table[level] <= table[level - 1]) {
        return kTopLevel;
    }
    const double start = table[level - 1];
    const double gained = experience - start;
    const double needed = table[level] - start;
    return {wholePart(gained), wholePart(needed), static_cast<float>(std::clamp(gained / needed, 0.0, 1.0))};
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/RecordsFwd.h"

/// The total score and the mean accuracy of a story chapter, as they count up from zero.
class ChapterTally {
public:
    static constexpr int kSongCount = 4;

    ChapterTally() = default;
    /// A song that is missing from the four counts as 0 % in the mean.
    explicit ChapterTally(const std::vector<model::UserStory>& scores);

    /// One frame.
    void countUp();

    std::string scoreText() const { return std::to_string(_shownScore); }
    std::string accuracyText() const { return std::to_string(_shownAccuracy) + ".0"; }

private:
    std::int64_t _score = 0;
    std::int64_t _shownScore = 0;
    /// Whole per cent.
    std::int64_t _accuracy = 0;
    std::int64_t _shownAccuracy = 0;
};

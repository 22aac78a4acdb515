/*
 * Sums up a chapter's songs once, then moves the shown figures a step closer to the totals each
 * frame.
 */
#include "scenes/story/ChapterTally.h"

#include <algorithm>

#include "model/ModeRecords.h"

namespace {

constexpr int kScorePerFrame = 23450;
constexpr int kAccuracyPerFrame = 3;

std::int64_t stepTowards(std::int64_t target, std::int64_t shown, int step) {
    // The cap stops the last step at the target: a score of 50000 shows as 23450, 46900, 50000.
    return shown < target ? std::min(shown + step, target) : shown;
}

}  // namespace

ChapterTally::ChapterTally(const std::vector<model::UserStory>& scores) {
    for (const model::UserStory& song : scores) {
        _score += song.getScore();
        _accuracy += song.getSpecialtyScore();
    }
    // Integer division drops the remainder: 95, 90 and 88 give 273 / 4 = 68.
    _accuracy /= kSongCount;
}

void ChapterTally::countUp() {
    _shownScore = stepTowards(_score, _shownScore, kScorePerFrame);
    _shownAccuracy = stepTowards(_accuracy, _shownAccuracy, kAccuracyPerFrame);
}

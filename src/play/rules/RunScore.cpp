/*
 * Folds the songs of a run into one Score and averages it at the end. addScore is applied song by
 * song, and calculateChallengeFinalScore once afterwards, since it divides the sums.
 */
#include "play/rules/RunScore.h"

#include <algorithm>

Score addScore(const Score& run, const Score& song) {
    Score sum;
    for (std::size_t result = 0; result < kOperationResultCount; ++result) {
        sum.resultCounts[result] = run.resultCounts[result] + song.resultCounts[result];
    }
    sum.maxCombo = std::max(run.maxCombo, song.maxCombo);
    sum.hp = std::min(run.hp, song.hp);
    sum.bHaveLife = run.bHaveLife && song.bHaveLife;
    sum.multipleScore = run.multipleScore + song.multipleScore;
    sum.professionScore = run.professionScore + song.professionScore;
    sum.evaluation = run.evaluation + song.evaluation;
    sum.noteCount = run.noteCount + song.noteCount;
    // The worst honour counts, but 0 means no song yet and must not win the minimum.
    sum.honour = run.honour == 0 ? song.honour : std::min(run.honour, song.honour);
    return sum;
}

Score calculateChallengeFinalScore(Score run, int songCount) {
    if (songCount > 0) {
        run.professionScore /= static_cast<float>(songCount);
        // Integer division drops the remainder: 17 over 3 songs gives 5.
        run.evaluation /= songCount;
    }
    return run;
}

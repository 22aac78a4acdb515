/*
 * Sorts the charts of all songs into one list per difficulty, keeping those that a mode offers.
 * `chartsWhere` does the walk and the ordering by id, and each mode supplies its own test. The
 * free mode then reorders its lists by hard level. The lists hold copies, whereas the single
 * lookups return pointers into the song.
 */
#include "scenes/modes/songs/ChartLists.h"

#include <algorithm>

#include "model/Enums.h"

namespace {

bool isUnlocked(const model::Scheme& chart, const ChartScores& scores) {
    const model::SchemeScore* score = store::find(scores, chart.getId());
    return score != nullptr && score->getUnlockFlag();
}

// Played means an honour above 0. A song without an easy chart, or without a score for it, counts
// as not played.
bool isEasyChartPlayed(const model::Music& song, const ChartScores& scores) {
    const model::Scheme* easy = chartOf(song, SchemeDifficulty_Easy);
    const model::SchemeScore* score = easy != nullptr ? store::find(scores, easy->getId()) : nullptr;
    return score != nullptr && score->getHonour() > 0;
}

/// By id.
template <class Predicate>
ChartsByDifficulty chartsWhere(const IdMap<model::Music>& songs, Predicate isListed) {
    ChartsByDifficulty lists;
    for (const auto& [songId, song] : songs) {
        for (const model::Scheme& chart : song.getSchemes()) {
            const int difficulty = chart.getDifficulty();
            // The range check comes before `at`, which would throw for a difficulty of 4 or more.
            if (chart.getId() != 0 && difficulty >= 0 && difficulty < kDifficultyCount && isListed(song, chart)) {
                lists.at(difficulty).push_back(chart);
            }
        }
    }
    for (auto& charts : lists) {
        std::ranges::sort(charts, {}, &model::Scheme::getId);
    }
    return lists;
}

}  // namespace

// The first chart of that difficulty wins. The pointer is valid while the song and its chart list
// stay unchanged.
const model::Scheme* chartOf(const model::Music& song, int difficulty) {
    const auto found = std::ranges::find(song.getSchemes(), difficulty, &model::Scheme::getDifficulty);
    return found == song.getSchemes().end() ? nullptr : &*found;
}

const model::Scheme* unlockedChartOf(const model::Music& song, int difficulty, const ChartScores& scores) {
    const model::Scheme* chart = chartOf(song, difficulty);
    return chart != nullptr && isUnlocked(*chart, scores) ? chart : nullptr;
}

ChartsByDifficulty freeModeCharts(const IdMap<model::Music>& songs, const ChartScores& scores,
                                  const IdMap<model::StudySchemes>& trials) {
    ChartsByDifficulty lists = chartsWhere(songs, [&](const model::Music& song, const model::Scheme& chart) {
        // The trial test comes first and settles the matter: such a chart needs a score record but
        // no unlock flag, and the rule about the easy chart does not apply to it.
        if (trials.contains(chart.getId())) {
            return scores.contains(chart.getId());
        }
        return isUnlocked(chart, scores) && (!song.getSystemOffered() || isEasyChartPlayed(song, scores));
    });
    for (auto& charts : lists) {
        // The stable sort keeps the order by id among equal levels. Charts 3, 5 and 8 with levels
        // 7, 6 and 7 end up as 5, 3, 8.
        std::ranges::stable_sort(charts, {}, &model::Scheme::getHardLevel);
    }
    return lists;
}

ChartsByDifficulty storyGateCharts(const IdMap<model::Music>& songs, const ChartScores& scores,
                                   const std::vector<int>& gateSongIds) {
    return chartsWhere(songs, [&](const model::Music& song, const model::Scheme& chart) {
        // The walk goes over the songs and not over the gate's list, so an id that occurs twice
        // there adds no chart twice, and an unknown one adds nothing.
        return store::contains(gateSongIds, song.getId()) && isUnlocked(chart, scores);
    });
}

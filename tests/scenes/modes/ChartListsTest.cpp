/*
 * Checks which charts the free mode and a story gate list, and how an accuracy is written. The
 * fixture fills a map of songs and a map of records; the functions under test combine the two and
 * return charts grouped by difficulty. A chart needs an unlocked record to be listed, and an
 * offered song needs more than that.
 */
#include <gmock/gmock.h>

#include "scenes/helpers/ScoreMarks.h"
#include "scenes/modes/songs/ChartLists.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ChartLists : public testing::Test {
protected:
    /// Its charts have the ids 10 x `id` + 1 and so on, and no records.
    void addSong(int id, const std::vector<int>& hardLevels, bool systemOffered = false) {
        model::Music& song = songs[id].setId(id).setSystemOffered(systemOffered);
        // Difficulties count from 0 and chart ids from 1: song 2 with the levels 2 and 3 gets
        // chart 21 at difficulty 0 and chart 22 at difficulty 1.
        int difficulty = 0;
        for (const int level : hardLevels) {
            song.getSchemesMutable().push_back(
                model::Scheme().setId(id * 10 + difficulty + 1).setDifficulty(difficulty).setHardLevel(level));
            ++difficulty;
        }
    }
    // A second call for the same chart overwrites its record.
    void addRecord(int chart, bool unlocked, int honour = 0) {
        scores[chart].setSchemeId(chart).setUnlockFlag(unlocked).setHonour(honour);
    }
    static std::vector<int> ids(const std::vector<model::Scheme>& charts) {
        std::vector<int> result(charts.size());
        std::ranges::transform(charts, result.begin(), &model::Scheme::getId);
        return result;
    }

    IdMap<model::Music> songs;
    ChartScores scores;
};

}  // namespace

TEST_F(ChartLists, TheFreeModeListsOpenChartsByHardLevelAndTheStoryThoseOfItsGate) {
    addSong(1, {5, 6, 7, 8, 9});
    addSong(2, {2, 3});
    addSong(3, {1});
    // Chart 99 belongs to no song, 12 gets a locked record and 13 none; all three must be missing
    // from the lists.
    for (const int chart : {11, 21, 22, 31, 15, 99}) {
        addRecord(chart, true);
    }
    addRecord(12, false);

    const ChartsByDifficulty free = freeModeCharts(songs, scores, {});
    // Ordered by the hard levels 1, 2 and 5, not by id.
    EXPECT_THAT(ids(free[0]), ElementsAre(31, 21, 11));
    EXPECT_THAT(ids(free[1]), ElementsAre(22));
    EXPECT_THAT(free[3], IsEmpty());
    // The unknown song 77 is skipped. Chart 11 comes before 21 although its hard level is 5
    // against 2 and the gate names song 2 first.
    EXPECT_THAT(ids(storyGateCharts(songs, scores, {2, 1, 77})[0]), ElementsAre(11, 21));
}

TEST_F(ChartLists, AnOfferedSongWaitsForItsEasyChartUnlessOnTrial) {
    addSong(1, {1, 2}, true);
    addRecord(12, true);
    EXPECT_THAT(freeModeCharts(songs, scores, {})[1], IsEmpty()) << "the easy chart has no record";
    addRecord(11, true);
    // An unlocked easy chart is not enough while its honour is 0.
    EXPECT_THAT(freeModeCharts(songs, scores, {})[0], IsEmpty());
    // The third argument names chart 12 as a trial, which lifts the wait for the easy chart.
    EXPECT_THAT(ids(freeModeCharts(songs, scores, {{12, {}}})[1]), ElementsAre(12));
    addRecord(11, true, 1);
    EXPECT_THAT(ids(freeModeCharts(songs, scores, {})[0]), ElementsAre(11));
}

TEST(AccuracyText, IsCutOffAfterOneDecimal) {
    // Rounding would show 100.0 for a play that was not perfect.
    EXPECT_EQ(accuracyText(99.96F), "99.9");
    EXPECT_EQ(accuracyText(87.3F), "87.3");
    EXPECT_EQ(accuracyText(100), "100.0");
}

#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "model/Records.h"
#include "server/Lists.h"
#include "server/Player.h"
#include "server/catalogue/Catalogues.h"
#include "server/rules/ChartRecords.h"
#include "support/platform/Paths.h"

namespace {

/// Song 7 of the content, whose charts 71 to 74 run from Easy to Master.
class ServerTrial : public testing::Test {
protected:
    static constexpr int kSong = 7;
    static constexpr int kTrialScore = 700;

    void play(int chartId, int honour, int score) {
        const model::GameResult result(chartId, score, 80, 2, honour, false, true, true, {1, 2, 3, 4, 5, 6}, {});
        server::bookResult(player, result, catalogues);
    }

    /// For each chart that he owns, whether it is unlocked.
    std::map<int, bool> owned() const {
        std::map<int, bool> flags;
        for (const model::SchemeScore& record : player.user.getUserSchemeRelations()) {
            flags[record.getSchemeId()] = record.getUnlockFlag();
        }
        return flags;
    }

    const server::Catalogues catalogues = server::loadCatalogues(support::servedContentFolder());
    server::Player player;
};

TEST_F(ServerTrial, ItsUnlocksEndWithItAndWhatWasEarnedMeanwhileStays) {
    const auto giveSong = [&] { server::giveSong(player, catalogues.songs.at(kSong)); };
    const struct {
        const char* what;
        bool trial;
        std::function<void()> steps;
        std::map<int, bool> owned;
    } cases[] = {
        // The Normal chart's clear on trial opens Hard once the song is his.
        {"trial then grant", true, giveSong, {{71, true}, {72, false}, {73, true}}},
        {"trial, grant, then a clear of the chart before",
         true,
         [&] { giveSong(), play(71, 2, 100); },
         {{71, true}, {72, true}, {73, true}}},
        {"trial, a clear of the chart before, then grant",
         true,
         [&] { play(71, 2, 100), giveSong(); },
         {{71, true}, {72, true}, {73, true}}},
        {"a chart bought alone during its trial, the one before not cleared",
         true,
         [&] { server::giveChart(player, 72, catalogues); },
         {{72, false}}},
        {"a grant without a trial", false, giveSong, {{71, true}, {72, false}, {73, false}}},
    };
    for (const auto& each : cases) {
        player = {};
        if (each.trial) {
            // The Easy and Normal charts, and a best result on the Normal one.
            server::startTrial(player, 71);
            server::startTrial(player, 72);
            play(72, 3, kTrialScore);
        }
        each.steps();
        EXPECT_EQ(server::isChartOpen(player, 72), each.trial) << each.what << ", before the trial's end";
        server::endTrials(player);
        EXPECT_EQ(owned(), each.owned) << each.what;
        EXPECT_EQ(server::findChartRecord(player, 72)->getMultipleScore(), each.trial ? kTrialScore : 0) << each.what;
    }
}

}  // namespace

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
    const auto clearEasy = [&] { play(71, 2, 100); };
    const auto clearNormal = [&] { play(72, 3, kTrialScore); };
    // The order of a clear made on trial and the grant changes nothing.
    const std::map<int, bool> afterEasyClear = {{71, true}, {72, true}, {73, false}};
    const std::map<int, bool> asGiven = {{71, true}, {72, false}, {73, false}};
    const struct {
        const char* what;
        bool trial;
        std::function<void()> steps;
        std::map<int, bool> owned;
        /// What the Normal chart's record holds once the trial is over.
        int normalScore;
    } cases[] = {
        {"trial then grant", true, giveSong, asGiven, 0},
        {"trial, grant, then an Easy clear", true, [&] { giveSong(), clearEasy(); }, afterEasyClear, 0},
        {"trial, an Easy clear, then grant", true, [&] { clearEasy(), giveSong(); }, afterEasyClear, 0},
        // A clear of a Normal chart on trial opens no Hard chart.
        {"trial, grant, then a Normal clear", true, [&] { giveSong(), clearNormal(); }, asGiven, kTrialScore},
        {"trial, a Normal clear, then grant", true, [&] { clearNormal(), giveSong(); }, asGiven, kTrialScore},
        // As the story mode ends it: nothing of the trial is kept, and the Normal chart is still a trial chart.
        {"trial, an Easy clear, the trial ended, grant, then a Normal clear", true,
         [&] { clearEasy(), server::endTrials(player), giveSong(), clearEasy(), clearNormal(); }, afterEasyClear,
         kTrialScore},
        {"a chart bought alone during its trial, the one before not cleared",
         true,
         [&] { server::giveChart(player, 72, catalogues); },
         {{72, false}},
         0},
        {"a grant without a trial", false, giveSong, asGiven, 0},
    };
    for (const auto& each : cases) {
        player = {};
        if (each.trial) {
            // The Easy and Normal charts.
            server::startTrial(player, 71);
            server::startTrial(player, 72);
        }
        each.steps();
        server::endTrials(player);
        EXPECT_EQ(owned(), each.owned) << each.what;
        EXPECT_EQ(server::findChartRecord(player, 72)->getMultipleScore(), each.normalScore) << each.what;
        EXPECT_FALSE(server::isChartOpen(player, 73)) << each.what;
    }
}

TEST_F(ServerTrial, ATrialThatEndedStartsAgainFromNothingAndAnyIsForgottenAtTheLogin) {
    server::startTrial(player, 72);
    play(72, 3, kTrialScore);
    server::startTrial(player, 72);
    EXPECT_EQ(server::findChartRecord(player, 72)->getMultipleScore(), kTrialScore) << "a running trial goes on";
    server::endTrials(player);
    EXPECT_EQ(server::findChartRecord(player, 72), nullptr);
    EXPECT_FALSE(server::isChartOpen(player, 72));
    server::startTrial(player, 72);
    EXPECT_TRUE(server::isChartOpen(player, 72));
    EXPECT_EQ(server::findChartRecord(player, 72)->getMultipleScore(), 0);
    server::forgetTrials(player);
    EXPECT_TRUE(player.trialScores.empty());
}

}  // namespace

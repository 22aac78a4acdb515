/*
 * Builds a player's starting state from a record and the catalogues. A sample player is first made
 * like any other, then gets songs with made-up results, friendships in both directions and login
 * days that fit his sign-in list. The results are computed from ids alone, without chance, so the
 * same catalogues give the same scores each time.
 */
#include "server/rules/NewPlayers.h"

#include "server/Lists.h"
#include "server/catalogue/Catalogues.h"
#include "server/rules/Calendar.h"
#include "server/rules/ChartRecords.h"

namespace server {
namespace {

constexpr int kGuidePositionCount = 54;
/// More often than any step of the guide is shown.
constexpr int kGuideStepDone = 9;

/// Harder charts go less well, and the id keeps the boards of two charts from looking alike.
model::GameResult madeUpResult(const SamplePlayer& sample, const model::Scheme& chart) {
    // Between 0 and 8, which moves the accuracy by at most 2.8 either way. Player 2 on chart 5
    // gets (14 + 15) % 9 = 2, so 1.4 less.
    const int luck = (sample.user.getId() * 7 + chart.getId() * 3) % 9;
    const float accuracy =
        sample.accuracyPercent - 1.5F * static_cast<float>(chart.getDifficulty()) + 0.7F * static_cast<float>(luck - 4);
    const int topThreshold = chart.getScores().empty() ? 0 : chart.getScores().back();
    model::GameResult result;
    result.setSchemeId(chart.getId()).setBreakRecord(true).setProfessionScore(accuracy);
    // An accuracy of 93 just about reaches the chart's last score threshold.
    result.setMultipleScore(static_cast<int>(static_cast<float>(topThreshold) * accuracy / 93));
    // The cast comes before the division: 91.5 gives 21 / 4 = 5.
    return result.setHonour(std::clamp(static_cast<int>(accuracy - 70) / 4, 3, 8));
}

void playSongs(Player& player, const SamplePlayer& sample, const Catalogues& catalogues) {
    int songsLeft = sample.songCount;
    for (auto song = catalogues.songs.begin(); song != catalogues.songs.end() && songsLeft-- > 0; ++song) {
        giveSong(player, song->second);
        for (const model::Scheme& chart : song->second.getSchemes()) {
            if (chart.getDifficulty() < sample.chartCount) {
                // Must come before `bookResult`, which drops a result for a chart without a
                // record.
                giveChart(player, chart.getId(), catalogues);
                bookResult(player, madeUpResult(sample, chart), catalogues);
            }
        }
    }
}

}  // namespace

Player makePlayer(const model::User& user, std::int64_t nowMs, const Catalogues& catalogues) {
    // The first beat is due at once, so the first recovery adds one stamina if there is room.
    Player player{.user = user, .staminaDueMs = nowMs};
    for (const auto& [id, gate] : catalogues.storyGates) {
        for (const int songId : gate.getMusics()) {
            // A song in several gates does no harm, as a chart already owned is not added again.
            giveSong(player, catalogues.songs.at(songId));
        }
    }
    for (const StartingMail& entry : catalogues.startingMails) {
        // A mail with user id 0 goes to everyone.
        if (entry.userId == 0 || entry.userId == user.getId()) {
            player.mails.emplace_back(entry.mail).setCreateTime(dateText(nowMs));
        }
    }
    return player;
}

Player makeSamplePlayer(const SamplePlayer& sample, std::int64_t nowMs, const Catalogues& catalogues) {
    Player player = makePlayer(sample.user, nowMs, catalogues);
    playSongs(player, sample, catalogues);
    player.finishedActivities = sample.finishedActivities;
    for (const SamplePlayer& other : catalogues.samplePlayers) {
        if (contains(other.user.getUserFriends().getFriends(), sample.user.getId())) {
            addOnce(player.user.getUserFriendsMutable().getFriendsMutable(), other.user.getId());
        }
    }
    if (const auto& days = sample.user.getLoginAward().getReceivedDays(); !days.empty()) {
        player.lastLoginDay = dayOf(nowMs) - 1;
        // If the last received day is 5, the month began five days ago, so today's login signs day
        // 6.
        player.signInStartDay = dayOf(nowMs) - days.back();
    }
    for (int position = 0; position < kGuidePositionCount; ++position) {
        player.user.getNoviceGuideRecordMutable().emplace_back("P" + std::to_string(position), kGuideStepDone);
    }
    return player;
}

}  // namespace server

#include "server/rules/ChartRecords.h"

#include "model/Enums.h"
#include "model/Honour.h"
#include "server/Lists.h"
#include "server/Player.h"
#include "server/catalogue/Catalogues.h"

namespace server {
namespace {

constexpr std::size_t kChartsGivenWithSong = 3;

template <typename Records>
auto* findRecord(Records& records, int chartId) {
    return findBy(records, &model::SchemeScore::getSchemeId, chartId);
}

/// The record of a chart offered on trial since the login; it is locked once the trial has ended.
template <typename AnyPlayer>
auto* findTrialRecord(AnyPlayer& player, int chartId) {
    return findRecord(player.trialScores, chartId);
}

/// Whether the chart counts as a trial chart, whose clear on Normal opens nothing: as long as the client lists it.
bool isTrialChart(const Player& player, int chartId) {
    return findTrialRecord(player, chartId) != nullptr;
}

/// What he achieved on trial comes along, but not the trial's unlock: the trial goes on, and its unlock ends with it.
void own(Player& player, int chartId, bool unlock) {
    auto& records = player.user.getUserSchemeRelationsMutable();
    if (!ownsChart(player.user, chartId)) {
        const auto* trial = isOnTrial(player, chartId) ? findTrialRecord(player, chartId) : nullptr;
        model::SchemeScore owned = trial != nullptr ? *trial : model::SchemeScore().setSchemeId(chartId);
        records.push_back(owned.setUnlockFlag(false));
    }
    if (unlock) {
        findRecord(records, chartId)->setUnlockFlag(true);
    }
}

/// Whether the chart is on trial, stays his when the trial ends, and holds a clear.
bool holdsClearKeptFromTrial(const Player& player, int chartId) {
    const model::SchemeScore* owned = findRecord(player.user.getUserSchemeRelations(), chartId);
    return isOnTrial(player, chartId) && owned != nullptr && model::isCleared(owned->getHonour());
}

/// A trial of a song's Normal chart must not open the way to its Hard one.
bool opensNextWhenCleared(const Player& player, const model::Scheme& chart) {
    return chart.getDifficulty() != SchemeDifficulty_Normal || !isTrialChart(player, chart.getId());
}

/// The same song's chart that is `step` difficulties harder, or null.
const model::Scheme* neighbourOf(const model::Scheme& chart, int step, const Catalogues& catalogues) {
    return findBy(catalogues.songs.at(chart.getMusicId()).getSchemes(), &model::Scheme::getDifficulty,
                  chart.getDifficulty() + step);
}

void unlockNext(Player& player, const model::Scheme& chart, const Catalogues& catalogues) {
    const model::Scheme* next = neighbourOf(chart, 1, catalogues);
    if (next == nullptr || !opensNextWhenCleared(player, chart)) {
        return;
    }
    if (model::SchemeScore* record = findChartRecord(player, next->getId())) {
        record->setUnlockFlag(true);
    }
}

}  // namespace

bool ownsChart(const model::User& user, int chartId) {
    return findRecord(user.getUserSchemeRelations(), chartId) != nullptr;
}

model::SchemeScore* findChartRecord(Player& player, int chartId) {
    model::SchemeScore* owned = findRecord(player.user.getUserSchemeRelationsMutable(), chartId);
    return owned != nullptr || !isOnTrial(player, chartId) ? owned : findTrialRecord(player, chartId);
}

bool isOnTrial(const Player& player, int chartId) {
    const model::SchemeScore* trial = findTrialRecord(player, chartId);
    return trial != nullptr && trial->getUnlockFlag();
}

bool isChartOpen(const Player& player, int chartId) {
    const model::SchemeScore* owned = findRecord(player.user.getUserSchemeRelations(), chartId);
    return (owned != nullptr && owned->getUnlockFlag()) || isOnTrial(player, chartId);
}

void startTrial(Player& player, int chartId) {
    model::SchemeScore* trial = findTrialRecord(player, chartId);
    if (trial == nullptr) {
        trial = &player.trialScores.emplace_back();
    }
    if (!trial->getUnlockFlag()) {
        *trial = model::SchemeScore().setSchemeId(chartId).setUnlockFlag(true);
    }
}

void endTrials(Player& player) {
    for (model::SchemeScore& trial : player.trialScores) {
        trial = model::SchemeScore().setSchemeId(trial.getSchemeId()).setUnlockFlag(false);
    }
}

void forgetTrials(Player& player) {
    player.trialScores.clear();
}

void giveSong(Player& player, const model::Music& song) {
    const auto& charts = song.getSchemes();
    for (std::size_t slot = 0; slot < std::min(charts.size(), kChartsGivenWithSong); ++slot) {
        // A clear made on trial counts once that chart is his, as it is here by the time the next is given, and as
        // if it had been made after the grant.
        own(player, charts[slot].getId(),
            slot == 0 || (holdsClearKeptFromTrial(player, charts[slot - 1].getId()) &&
                          opensNextWhenCleared(player, charts[slot - 1])));
    }
}

void giveChart(Player& player, int chartId, const Catalogues& catalogues) {
    const model::Scheme* previous = neighbourOf(catalogues.charts.at(chartId), -1, catalogues);
    const model::SchemeScore* record = previous != nullptr ? findChartRecord(player, previous->getId()) : nullptr;
    own(player, chartId, previous == nullptr || (record != nullptr && model::isCleared(record->getHonour())));
}

void bookResult(Player& player, const model::GameResult& result, const Catalogues& catalogues) {
    model::SchemeScore* best = findChartRecord(player, result.getSchemeId());
    // The client compares before it cuts off the score's fraction, so an equal whole score may be a record.
    if (best == nullptr || !result.getBreakRecord() || result.getMultipleScore() < best->getMultipleScore()) {
        return;
    }
    best->setHonour(result.getHonour());
    if (model::isCleared(result.getHonour())) {
        unlockNext(player, catalogues.charts.at(result.getSchemeId()), catalogues);
    }
    if (model::countsForBest(result.getHonour())) {
        player.user.getPowerMutable() += result.getProfessionScore() - best->getProfessionScore();
        best->setMultipleScore(result.getMultipleScore());
        best->setProfessionScore(std::max(best->getProfessionScore(), result.getProfessionScore()));
    }
}

}  // namespace server

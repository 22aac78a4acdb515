#pragma once

#include "model/RecordsFwd.h"

/// A player's records on charts: which he owns, which are unlocked, and his best results.
namespace server {

struct Catalogues;
struct Player;

bool ownsChart(const model::User& user, int chartId);

/// The record of an owned chart, else of one on trial, or null.
model::SchemeScore* findChartRecord(Player& player, int chartId);

bool isOnTrial(const Player& player, int chartId);
/// Whether he may play the chart: it is unlocked as his own, or on trial.
bool isChartOpen(const Player& player, int chartId);

/// Opens a chart on trial, with a record of its own. A chart that is given to him during its trial stays on trial.
void startTrial(Player& player, int chartId);
/// What a trial unlocked is locked again; what he owns keeps its results and unlocks.
void endTrials(Player& player);

/// Gives the song's first three charts, of which the first is unlocked; the others open by clearing the one before,
/// and are unlocked already when that one was cleared on trial. Best results and unlocks of his own are never lost;
/// results on trial come along, the trial's unlock does not.
void giveSong(Player& player, const model::Music& song);

/// Gives one chart, unlocked when it is the song's first or the one before it is cleared.
void giveChart(Player& player, int chartId, const Catalogues& catalogues);

/// Books a result that broke the record: the honour, the next chart's unlock, the power and the best scores.
void bookResult(Player& player, const model::GameResult& result, const Catalogues& catalogues);

}  // namespace server

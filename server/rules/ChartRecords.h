#pragma once

#include "model/RecordsFwd.h"

/// A player's records on charts: which he owns, which are unlocked, and his best results.
namespace server {

struct Catalogues;
struct Player;

bool ownsChart(const model::User& user, int chartId);

/// The record of an owned chart, else of one on trial, or null.
model::SchemeScore* findChartRecord(Player& player, int chartId);

/// Whether the chart's trial is running.
bool isOnTrial(const Player& player, int chartId);
/// Whether he may play the chart: it is unlocked as his own, or on trial.
bool isChartOpen(const Player& player, int chartId);

/// Opens a chart on trial, with a record of its own. A chart that is given to him during its trial stays on trial. A
/// trial that has ended starts again from nothing, as the client's does.
void startTrial(Player& player, int chartId);
/// Ends the running trials as the client ends them when the story mode opens or it takes his chart records: what a
/// trial unlocked is locked again, what it earned on a chart that is not his is gone, and what he owns keeps its
/// results and unlocks. The charts still count as trial charts until the next login, as they do in the client.
void endTrials(Player& player);
/// At a login, when the client forgets its trial charts.
void forgetTrials(Player& player);

/// Gives the song's first three charts, of which the first is unlocked; the others open by clearing the one before.
/// A clear made on a running trial opens what it would have opened had the song been given first. Best results and
/// unlocks of his own are never lost; results on trial come along, the trial's unlock does not.
void giveSong(Player& player, const model::Music& song);

/// Gives one chart, unlocked when it is the song's first or the one before it is cleared.
void giveChart(Player& player, int chartId, const Catalogues& catalogues);

/// Books a result that broke the record: the honour, the next chart's unlock, the power and the best scores.
void bookResult(Player& player, const model::GameResult& result, const Catalogues& catalogues);

}  // namespace server

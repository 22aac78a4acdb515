#pragma once

#include "model/RecordsFwd.h"

/// A player's records on charts: which he owns, which are unlocked, and his best results.
namespace server {

struct Catalogues;
struct Player;

bool ownsChart(const model::User& user, int chartId);

/// The record of an owned chart or of one on trial, or null.
model::SchemeScore* findChartRecord(Player& player, int chartId);

/// Gives the song's first three charts, of which the first is unlocked; the others open by clearing the one before.
/// Best results and unlocks are never lost.
void giveSong(Player& player, const model::Music& song);

/// Gives one chart, unlocked when it is the song's first or the one before it is cleared.
void giveChart(Player& player, int chartId, const Catalogues& catalogues);

/// Books a result that broke the record: the honour, the next chart's unlock, the power and the best scores.
void bookResult(Player& player, const model::GameResult& result, const Catalogues& catalogues);

}  // namespace server

#pragma once

#include <array>
#include <vector>

#include "model/MusicRecords.h"
#include "model/ResultRecords.h"
#include "net/stores/Store.h"

// Which charts the free mode and the story mode offer. A chart without a score record is locked.

inline constexpr int kDifficultyCount = 4;

using ChartScores = IdMap<model::SchemeScore>;
using ChartsByDifficulty = std::array<std::vector<model::Scheme>, kDifficultyCount>;

/// Null when the song has no chart of that SchemeDifficulty.
const model::Scheme* chartOf(const model::Music& song, int difficulty);
/// Null as well when that chart is locked.
const model::Scheme* unlockedChartOf(const model::Music& song, int difficulty, const ChartScores& scores);

/// The unlocked charts and those on trial, by hard level. A song that the system offers waits until its easy chart has
/// been played.
ChartsByDifficulty freeModeCharts(const IdMap<model::Music>& songs, const ChartScores& scores,
                                  const IdMap<model::StudySchemes>& trials);

/// The unlocked charts of a story gate's songs, by id.
ChartsByDifficulty storyGateCharts(const IdMap<model::Music>& songs, const ChartScores& scores,
                                   const std::vector<int>& gateSongIds);

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/RecordsFwd.h"

class MusicCache;
struct Score;

/// What is submitted for one chart. `best` is null for a chart without a record, whose best counts as 0.
model::GameResult buildFreeOrStoryResult(const Score& score, const std::vector<int>& props,
                                         const model::SchemeScore* best);

/// What is submitted for a run of these charts. The server is used to this very spacing.
std::string buildChallengeOrActivityResult(const Score& score, const std::vector<int>& schemeIds,
                                           const std::vector<int>& props);

/// The next harder chart of a song, which a record has brought within reach.
struct NextChart {
    int schemeId = 0;
    int difficulty = 0;
    /// One that the player owns is unlocked by the server's reply; any other is for sale.
    bool isOwned = false;
};

/// Ask before the result is submitted. Nothing when there is no such chart, when it is open already, or when the
/// played chart opens none when cleared (a Normal chart on trial).
std::optional<NextChart> findNextChart(const model::GameResult& result, MusicCache& songs);

/// Whether the award holds more than the four counters.
bool holdsItems(const model::Award& award);

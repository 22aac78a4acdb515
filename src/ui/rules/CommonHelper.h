#pragma once

#include <vector>

#include "model/RecordsFwd.h"

class GameCache;

/// Sums and splits awards, and books the result of a play.
class CommonHelper {
public:
    /// Everything that both hold. Props come once for each id and pieces once for each kind and id, ascending.
    static model::Award addAward(const model::Award& a, const model::Award& b);

    /// Appends one award for each part that the award windows show: the four amounts that are above 0, then every
    /// prop, equipment, head image and stack of pieces.
    static void convertAwardToAvardVector(const model::Award& award, std::vector<model::Award>& parts,
                                          bool withoutAmounts = false);

    /// Applies an accepted result that broke the record: the chart's honour and bests, the next chart's lock, the
    /// user's power and the kept power board. A chart without a record counts as never played.
    static void handleUserSchemeScore(const model::GameResult& result, model::User& user, const GameCache& cache);
    /// The same for the logged-in user.
    static void handleUserSchemeScore(const model::GameResult& result);
};

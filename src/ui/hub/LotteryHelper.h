#pragma once

#include <string>
#include <vector>

#include "model/RecordsFwd.h"

class GameCache;

/// Sorts and applies the result of a chest draw.
class LotteryHelper {
public:
    /// Gold for each piece that is of no use to the player.
    static constexpr int kPiecePrice = 20;

    /// Finds the prizes that the player gets in another form than drawn. `pairs` gains two awards for each: as shown
    /// and as granted. Useless pieces are taken out of `result`, and `pieces` gains the stacks that the server is to
    /// turn into gold. A result whose two lists differ in length is left alone.
    static void handleLottery(model::LotteryAward& result, std::vector<model::Award>& pairs,
                              std::vector<model::Piece>& pieces, const GameCache& cache);

    static void addLotteryAward(const model::LotteryAward& result);

    /// Tells the player of one pair, as in "3 pieces turned into 60 Gold".
    static std::string describeConversion(const model::Award& shown, const model::Award& granted,
                                          const GameCache& cache);
};

/*
 * Works out what an entry's next step costs and sorts the entries for display.
 */
#include "ui/home/pieces/PieceCustom.h"

#include <algorithm>
#include <tuple>

PieceCostData unlockCost(int pieces) {
    return {.costType = PieceCostData::Pieces, .pieceCost = pieces};
}

model::UpgradeInfoDetial getUnlockAndUpgradInfoByQuality(const std::vector<model::UpgradeInfoDetial>& steps,
                                                         const std::string& quality) {
    const auto step = std::ranges::find(steps, quality, &model::UpgradeInfoDetial::getLevel);
    return step != steps.end() ? *step : model::UpgradeInfoDetial();
}

PieceCostData getCostAndCostType(const model::UpgradeInfoDetial& step) {
    PieceCostData cost;
    const auto include = [&cost](PieceCostData::Part part, int amount) {
        // Only amounts above 0 set their bit: 20 pieces and 500 gold give 1 | 2 = 3. Negative
        // amounts count as 0.
        cost.costType |= amount > 0 ? part : 0;
        return std::max(amount, 0);
    };
    cost.goldCost = include(PieceCostData::Gold, step.getGold());
    cost.pieceCost = include(PieceCostData::Pieces, step.getPiece());
    cost.brokenChartCost = include(PieceCostData::BrokenCharts, step.getBrokenChart());
    // Sets no bit, so a step with only this price keeps costType 0.
    cost.oneKeyCost = std::max(step.getOneKeyUpdate(), 0);
    return cost;
}

bool hasPieceStep(const PieceCustom& entry) {
    // unlockCost sets the Pieces bit even for a price of 0, so a locked entry is judged by the
    // amount instead.
    return entry.unlocked ? entry.cost.costType != 0 : entry.cost.pieceCost > 0;
}

void sortEntries(std::vector<PieceCustom>& entries) {
    const auto place = [](const PieceCustom& entry) {
        const char letter = entry.quality[0];
        // False sorts before true, which puts owned entries first; 'A' - 1 puts S ahead of A.
        return std::tuple(!entry.unlocked, letter == 'S' ? 'A' - 1 : letter, entry.id());
    };
    std::ranges::sort(entries, {}, place);
}

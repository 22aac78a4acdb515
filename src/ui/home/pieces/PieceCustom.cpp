#include "ui/home/pieces/PieceCustom.h"

#include <algorithm>

PieceCostData unlockCost(int pieces) {
    return {.costType = PieceCostData::Pieces, .pieceCost = pieces};
}

PieceCostData upgradeCost(const model::HeadImage& headImage, const std::string& quality) {
    const std::vector<model::UpgradeInfoDetial>& steps = headImage.getLevels().getUpdate();
    const auto step = std::find_if(steps.begin(), steps.end(), [&](const auto& s) { return s.getLevel() == quality; });
    PieceCostData cost;
    if (step == steps.end()) {
        return cost;
    }
    const auto include = [&cost](PieceCostData::Part part, int amount) {
        cost.costType |= amount > 0 ? part : 0;
        return std::max(amount, 0);
    };
    cost.goldCost = include(PieceCostData::Gold, step->getGold());
    cost.pieceCost = include(PieceCostData::Pieces, step->getPiece());
    cost.brokenChartCost = include(PieceCostData::BrokenCharts, step->getBrokenChart());
    cost.oneKeyCost = std::max(step->getOneKeyUpdate(), 0);
    return cost;
}

bool hasPieceStep(const PieceCustom& entry) {
    return entry.unlocked ? entry.cost.costType != 0 : entry.cost.pieceCost > 0;
}

void sortEntries(std::vector<PieceCustom>& entries) {
    const auto place = [](const PieceCustom& entry) {
        const char letter = entry.quality[0];
        return std::pair(!entry.unlocked, letter == 'S' ? 'A' - 1 : letter);
    };
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const PieceCustom& a, const PieceCustom& b) { return place(a) < place(b); });
}

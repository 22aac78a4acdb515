#pragma once

#include <string>
#include <vector>

#include "model/ItemRecords.h"

/// The price of an entry's next step; all 0 when it has none.
struct PieceCostData {
    enum Part : int { Pieces = 1, Gold = 2, BrokenCharts = 4 };

    /// The parts that are paid, as a bit mask.
    int costType = 0;
    int goldCost = 0;
    int pieceCost = 0;
    int brokenChartCost = 0;
    /// What a head image's step costs in `brokenChart` when nothing else is paid.
    int oneKeyCost = 0;
};

/// An item that the player owns or collects pieces for.
struct PieceCustom {
    int id() const { return piece.getPieceId(); }
    int held() const { return piece.getPieceNumber(); }

    model::Piece piece;
    std::string quality = "D";
    PieceCostData cost;
    /// Whether it passes the quality filter.
    bool visible = true;
    bool unlocked = false;
    /// The EquipCache::EquipType of an equipment; 0 for a head image.
    int equipType = 0;
};

PieceCostData unlockCost(int pieces);

/// The step that raises a head image from that quality; an empty one, which costs nothing, when there is none.
model::UpgradeInfoDetial getUnlockAndUpgradInfoByQuality(const std::vector<model::UpgradeInfoDetial>& steps,
                                                         const std::string& quality);
PieceCostData getCostAndCostType(const model::UpgradeInfoDetial& step);

/// False for an item that pieces do not unlock, and for an owned one that no step leads on from.
bool hasPieceStep(const PieceCustom& entry);

/// Owned items come first, and within each part the best quality, then the lowest id.
void sortEntries(std::vector<PieceCustom>& entries);

#pragma once

class GameCache;

/// Notices when the player's pieces have come to be worth something.
class PieceHelper {
public:
    /// Raises the two piece notices where they are due. It never lowers them.
    static void checkPieceNotice();

    /// Whether the pieces unlock some equipment that the player does not own.
    static bool canUnlockEquip(const GameCache& cache);
    /// Whether they unlock some head image or, with this gold, upgrade one. The search ends at pieces of a head image
    /// that the catalogue lacks.
    static bool canUnlockOrUpgradeHeadImage(const GameCache& cache, int gold);
};

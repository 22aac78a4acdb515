#pragma once

#include "ui/home/pieces/RLayerUHPieces.h"

/// The head-image tab: portraits to wear, to unlock and to raise in quality, step by step up to "S".
class RLayerUHHeadImages : public RLayerUHPieces {
public:
    static engine::Ref<RLayerUHHeadImages> create();
    RLayerUHHeadImages();
    bool init();

private:
    std::vector<int> ownedIds() const override;
    bool setPieceCustomData(PieceCustom& entry) const override;
    Face faceOf(const PieceCustom& entry) const override;
    int wornItemId() const override;
    bool canTakeStep(const PieceCustom& entry) const override;
    bool arePiecesSpare(const PieceCustom& entry) const override;

    void orderItems(PieceSelectedQualityEnum filter) override;
    void changeUserItem(int id) override;
    void buyItem(const PieceCustom& entry) override;
    void upgradeItem(const PieceCustom& entry) override;
    void doUnlock(const PieceCustom& entry) override;

    void initUI();
    void sendUpgrade(const PieceCustom& entry, bool oneKey);
    /// The entry is as it was before the step.
    void doUpgrade(const PieceCustom& entry);
};

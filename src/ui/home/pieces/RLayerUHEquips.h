#pragma once

#include "net/stores/EquipCache.h"
#include "ui/home/pieces/RLayerUHPieces.h"

/// The equipment tab: the worn set, and the items of one slot at a time. Only game backgrounds are unlocked here.
class RLayerUHEquips : public RLayerUHPieces {
public:
    static engine::Ref<RLayerUHEquips> create();
    RLayerUHEquips();
    bool init();

    void updateWindow() override;

private:
    std::vector<int> ownedIds() const override;
    bool setPieceCustomData(PieceCustom& entry) const override;
    bool isListed(const PieceCustom& entry) const override { return entry.equipType == _selectedEquipType; }
    Face faceOf(const PieceCustom& entry) const override;
    int wornItemId() const override;
    bool canTakeStep(const PieceCustom& entry) const override;
    bool arePiecesSpare(const PieceCustom& entry) const override { return entry.unlocked; }

    void orderItems(PieceSelectedQualityEnum filter) override;
    void changeUserItem(int id) override;
    void buyItem(const PieceCustom& entry) override;
    void upgradeItem(const PieceCustom& entry) override;
    void doUnlock(const PieceCustom& entry) override;

    void initUI();
    void initNotice();
    void selectEquipType(EquipCache::EquipType slot);
    void showWornSet();

    engine::Widget* _equipPanel = nullptr;
    engine::Widget* _decorationFrame = nullptr;
    /// The hit sound has no button, so it stands for no slot.
    EquipCache::EquipType _selectedEquipType = EquipCache::EquipType_HitSound;
};

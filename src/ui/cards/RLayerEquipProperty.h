#pragma once

#include "model/Enums.h"
#include "ui/cards/PropertyCard.h"

struct ItemDescription;

/// The card that describes a head image or a piece of equipment. Add it with `UIUtils::addNodeFadeIn`, which passes
/// over null; it removes itself.
class RLayerEquipProperty : public PropertyCard {
public:
    /// Both yield null for anything but a head image or an equipment of the catalogues.
    static engine::Ref<RLayerEquipProperty> create(int id, GoodsType type);
    static engine::Ref<RLayerEquipProperty> create(int goodsId);
    bool init(int id, GoodsType type);

private:
    void initUI();
    void showEquipInfos(const ItemDescription& item);
};

#pragma once

#include "model/Enums.h"
#include "scenes/helpers/LayoutPanel.h"

/// The card that describes a head image or a piece of equipment. Open it with `openOver`; it removes itself.
class RLayerEquipProperty : public LayoutPanel {
public:
    /// Both yield null for anything but a head image or an equipment of the catalogues.
    static engine::Ref<RLayerEquipProperty> create(int id, GoodsType type);
    static engine::Ref<RLayerEquipProperty> create(int goodsId);
    bool init(int id, GoodsType type);
};

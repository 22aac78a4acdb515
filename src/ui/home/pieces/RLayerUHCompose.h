#pragma once

#include "scenes/helpers/LayoutPanel.h"

struct PieceCustom;

/// The card that celebrates an unlocked item or an upgraded head image. It takes the entry as it was before the step.
class RLayerUHCompose : public LayoutPanel {
public:
    /// For an equipment.
    static engine::Ref<RLayerUHCompose> create(const PieceCustom& entry);
    /// For a head image.
    static engine::Ref<RLayerUHCompose> create(const PieceCustom& entry, bool unlock);
    bool init(const PieceCustom& entry);
    bool init(const PieceCustom& entry, bool unlock);

private:
    void initUI(bool unlock);
    void showEquipCompose(const PieceCustom& entry);
    void showHeadImageCompose(const PieceCustom& entry, bool unlock);
    /// Fills the widgets of one of the card's three frames, whose names begin with the prefix.
    void showItem(const std::string& prefix, const std::string& picture, const std::string& name,
                  const std::string& quality);
    void setText(const std::string& name, std::string text);
};

#pragma once

#include "scenes/helpers/LayoutPanel.h"

/// The gold that a holder of the month card may claim once a day. Closing only hides the panel.
class RLayerMonthCard : public LayoutPanel {
public:
    static engine::Ref<RLayerMonthCard> create();
    bool init();

private:
    void updateButton();
    void receive();
};

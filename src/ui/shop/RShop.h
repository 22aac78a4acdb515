#pragma once

#include "scenes/helpers/LayoutPanel.h"

/// The shop of the menu scenes. It has no close button: the user bar opens and closes it.
class RShop : public LayoutPanel {
public:
    static engine::Ref<RShop> create();
    bool init();

    void show();
};

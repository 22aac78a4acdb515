#pragma once

#include "scenes/helpers/LayoutPanel.h"

/// The window in which the player buys and chooses props, and starts the play. A mode scene adds it, hidden, above its
/// user bar, and fills the play state before each `show`.
class RSelectProp : public LayoutPanel {
public:
    static engine::Ref<RSelectProp> create();
    bool init();

    void show();
};

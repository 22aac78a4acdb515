#pragma once

#include "scenes/helpers/LayoutPanel.h"

/// Lets a player without an account leave: to the choice of logins, or to the registration. It ends with its scene.
class RLayerQuitConfirm : public LayoutPanel {
public:
    static engine::Ref<RLayerQuitConfirm> create();
    bool init();

private:
    static void quitSystem();
    static void regSystem();
};

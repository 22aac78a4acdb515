#pragma once

#include "engine/widgets/ImageView.h"

class RGame;

/// The VIP progress in the shop's header, and the window that lists every level with its award.
class VipPanel {
public:
    /// Adds the hidden window to the shop's layout, which must outlive the panel.
    VipPanel(RGame& game, engine::Widget* shopLayout);
    VipPanel(const VipPanel&) = delete;
    VipPanel& operator=(const VipPanel&) = delete;

    void refreshVipInfos();
    /// Redraws the header when the player's total receipt has changed.
    void followReceipt();
    void showVipInfos();

private:
    void addVipLayout(engine::Widget* shopLayout);
    void closeVipWindow();

    RGame& _game;
    engine::ImageView* _badge;
    /// The shelf lies wholly under the open window, so it is not drawn meanwhile.
    engine::Widget* _shelf;
    engine::Ref<engine::Widget> _window;
    int _shownReceipt = 0;
};

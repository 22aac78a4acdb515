#pragma once

#include <string>

#include "scenes/flow/SceneIds.h"
#include "scenes/helpers/LayoutPanel.h"

class RGame;
class RShop;

/// The local order of a window that is put into a scene's "background": over all of the scene, and under the bar.
inline constexpr int kOrderUnderUserBar = 1000;

/// The bar across the top of the menu scenes: the player, his three counters with their top-up buttons, the shop and
/// the way back. A scene adds it after its own layout: `addChild(UserInfoDisplay::create(getSceneModel()))`.
class UserInfoDisplay : public LayoutPanel {
public:
    /// `scene` is the one under which the bar's badge listens for notices.
    static engine::Ref<UserInfoDisplay> create(SceneIds::EScene scene);
    bool init(SceneIds::EScene scene);

    /// Others ask for this with `RGame::updateUserInfoDisplay`.
    void setUserInfo();
    void update(float seconds) override;

    /// Closes the shop when this bar has opened it, and otherwise leaves the scene.
    void turnBack();

    /// At most five characters: "9998", "9K+", "999K+".
    static std::string numberFormat(int value);

private:
    void bindWidgets();
    void startFlashes();
    void adaptToScreen();
    /// Answers the game's request for a refresh, which then reaches no other bar.
    void updateUserDisplay();
    void openUserHome();
    void openShop();
    void closeShop();

    RGame* _game = nullptr;
    engine::Widget* _barRoot = nullptr;
    /// Null until the shop is first opened. It lies in the scene's background, under the bar.
    RShop* _shop = nullptr;
    bool _shopOpen = false;
    bool _homeRequested = false;
};

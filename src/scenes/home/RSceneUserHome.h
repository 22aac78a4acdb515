#pragma once

#include <array>

#include "scenes/helpers/MenuScene.h"

class RLayerUserHomeBase;

/// The player's cottage: a column of tab buttons, and beside it the window of the selected tab. A window is made when
/// its tab is first selected, and lives as long as the scene.
class RSceneUserHome : public MenuScene {
public:
    enum UserHomeWindowType : int {
        UserHomeWindowType_UserInfo = 0,
        UserHomeWindowType_Equip = 1,
        UserHomeWindowType_HeadImage = 2,
        UserHomeWindowType_Score = 3,
        UserHomeWindowType_Friend = 4,
        UserHomeWindowType_Mail = 5,
        UserHomeWindowType_Setting = 6,
        UserHomeWindowType_None = 7,
    };

    static engine::Ref<RSceneUserHome> create(RGame* game);
    bool init(RGame* game);

    EScene getSceneModel() const override { return EScene_UserHome; }
    void scheduleFuncsBegin() override;
    void addSpriteFrameCache() override;

    /// Refreshes the selected tab, as after a visit to the shop.
    void updateChildWindow();

private:
    void showSelectedWindow(UserHomeWindowType tab);
    void createChildWindow(UserHomeWindowType tab);
    void markTabButton(UserHomeWindowType tab, bool selected);
    engine::Widget* tabButton(UserHomeWindowType tab) const;

    std::array<engine::Ref<RLayerUserHomeBase>, UserHomeWindowType_None> _childWindows;
    UserHomeWindowType _currentTab = UserHomeWindowType_None;
};

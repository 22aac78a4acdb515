/*
 * Builds the home scene around one table that ties each tab to its button, picture, window factory
 * and notices. A tap leads to showSelectedWindow, which hides the old window, moves _currentTab
 * on, creates the new window if its slot is still empty, then shows and refreshes it. init selects
 * the first tab itself, so from then on _currentTab names a window that exists.
 */
#include "scenes/home/RSceneUserHome.h"

#include "core/MsgManager.h"
#include "core/RGame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ImageView.h"
#include "scenes/helpers/MenuMusic.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/hub/UserInfoDisplay.h"
#include "ui/home/RLayerUHFriends.h"
#include "ui/home/RLayerUHMails.h"
#include "ui/home/RLayerUHScores.h"
#include "ui/home/RLayerUHSettings.h"
#include "ui/home/RLayerUHUserInfo.h"
#include "ui/home/pieces/RLayerUHEquips.h"
#include "ui/home/pieces/RLayerUHHeadImages.h"
#include "ui/rules/PieceHelper.h"

namespace {

struct Tab {
    std::string button;
    // A path without its ending; markTabButton adds the ending for the selected or the plain
    // picture.
    std::string picture;
    engine::Ref<RLayerUserHomeBase> (*createWindow)();
    std::vector<MsgManager::EMSG> notices = {};
};

template <class Window>
engine::Ref<RLayerUserHomeBase> make() {
    return Window::create();
}

const Tab& tabOf(RSceneUserHome::UserHomeWindowType type) {
    // The enum value is the index, so the order must match UserHomeWindowType: "mail" stands sixth
    // because UserHomeWindowType_Mail is 5. UserHomeWindowType_None equals the array's size, 7, so
    // at throws std::out_of_range for it.
    static const std::array<Tab, RSceneUserHome::UserHomeWindowType_None> kTabs = {{
        {"userinfo", "user_home/xinxi", make<RLayerUHUserInfo>},
        {"equip",
         "user_home/zhuangbei",
         make<RLayerUHEquips>,
         {MsgManager::EMSG_EquipBackground, MsgManager::EMSG_EquipNote, MsgManager::EMSG_EquipFlower,
          MsgManager::EMSG_EquipSkin, MsgManager::EMSG_EquipLightingEffect, MsgManager::EMSG_EquipPiece}},
        {"headimage",
         "user_home/xianling",
         make<RLayerUHHeadImages>,
         {MsgManager::EMSG_HeadImage, MsgManager::EMSG_HeadImagePiece}},
        {"score", "user_home/chengji", make<RLayerUHScores>},
        {"friend", "user_home/haoyou", make<RLayerUHFriends>, {MsgManager::EMSG_FriendDonation}},
        {"mail", "user_home/youxiang", make<RLayerUHMails>, {MsgManager::EMSG_Mail}},
        {"setting", "user_home/shezhi", make<RLayerUHSettings>},
    }};
    return kTabs.at(type);
}

}  // namespace

engine::Ref<RSceneUserHome> RSceneUserHome::create(RGame* game) {
    return engine::makeInitialised<RSceneUserHome>(game);
}

bool RSceneUserHome::init(RGame* game) {
    initMenu(game, "user_home/user_home.csb");
    addChild(UserInfoDisplay::create(EScene_UserHome));
    for (int index = 0; index < UserHomeWindowType_None; ++index) {
        const auto tab = static_cast<UserHomeWindowType>(index);
        engine::Widget* button = tabButton(tab);
        // Bound as a silent tap because showSelectedWindow plays the button sound itself.
        onSilentTap(button, [this, tab] { showSelectedWindow(tab); });
        UIUtils::adaptNode(button);
        if (!tabOf(tab).notices.empty()) {
            game->getMsgManager()->subscribeWithParent(tabOf(tab).notices, EScene_UserHome, button);
        }
    }
    showSelectedWindow(UserHomeWindowType_UserInfo);
    loadMenuMusic(EBGM_UserHome);
    addCommonFlash();
    return true;
}

void RSceneUserHome::scheduleFuncsBegin() {
    playMenuMusic(EBGM_UserHome);
    PieceHelper::checkPieceNotice();
}

void RSceneUserHome::addSpriteFrameCache() {
    engine::SpriteFrameCache::getInstance().addAtlas("user_home/user_home.plist");
}

void RSceneUserHome::updateChildWindow() {
    // Needs a selected tab whose window has been created; showSelectedWindow sees to both before
    // it calls this.
    _childWindows.at(_currentTab)->updateWindow();
}

void RSceneUserHome::showSelectedWindow(UserHomeWindowType tab) {
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    if (tab == _currentTab) {
        return;
    }
    // Nothing is selected yet on the call from init, so there is no window to hide and no button
    // to unmark.
    if (_currentTab != UserHomeWindowType_None) {
        _childWindows.at(_currentTab)->doInvisible();
        markTabButton(_currentTab, false);
    }
    // Set before updateChildWindow, which finds the window to refresh through _currentTab.
    _currentTab = tab;
    markTabButton(tab, true);
    if (!_childWindows.at(tab)) {
        createChildWindow(tab);
    }
    _childWindows.at(tab)->doVisible();
    updateChildWindow();
    if (tab == UserHomeWindowType_HeadImage) {
        getGame()->getMsgManager()->readNotice(MsgManager::EMSG_HeadImage);
    }
}

void RSceneUserHome::createChildWindow(UserHomeWindowType tab) {
    engine::Widget* area = widget("background/right_back");
    // The slot keeps its own reference, so a later selection of this tab finds the window and
    // skips its creation.
    const auto& window = _childWindows.at(tab) = tabOf(tab).createWindow();
    window->setPosition(area->getContentSize().center());
    area->addChild(window);
}

void RSceneUserHome::markTabButton(UserHomeWindowType tab, bool selected) {
    // For the mail tab this loads "user_home/youxiang_selected.png" when selected and
    // "user_home/youxiang.png" otherwise.
    engine::child<engine::ImageView>(tabButton(tab), "image")
        ->loadTexture(tabOf(tab).picture + (selected ? "_selected.png" : ".png"));
}

engine::Widget* RSceneUserHome::tabButton(UserHomeWindowType tab) const {
    return widget("left_back/listview_page/" + tabOf(tab).button);
}

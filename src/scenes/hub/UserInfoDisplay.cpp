/*
 * Shows the user's picture, name, level and three counters in a bar, and turns taps on it into
 * scene changes, top-up windows or the shop. init loads the layout, binds the taps and fills in
 * the values; afterwards update refills them whenever the game reports a change. countersOf is the
 * one list behind the counters' taps, animations and numbers. The back button depends on shared
 * state: with the shop open it closes the shop, otherwise it leaves the scene.
 */
#include "scenes/hub/UserInfoDisplay.h"

#include <array>

#include "core/MsgManager.h"
#include "core/RGame.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "net/stores/Footprint.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "scenes/flow/RScene.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/home/RSceneUserHome.h"
#include "ui/shop/RShop.h"

namespace {

// 9998 is shown in full, while 9999 already becomes "9K+".
constexpr int kLargestPlainNumber = 9998;
constexpr int kLargestThousands = 999;
constexpr int kCounterOutlineWidth = 2;

struct Counter {
    /// Names its widgets and its skeleton.
    std::string name;
    // Opens the same top-up window as a tap on the counter itself.
    std::string plusButton;
    RechargeWindowType topUp;
    EnumSoundEffects sound;
    int value;
};

// Reads the values at the time of the call, so setUserInfo builds the list anew on each refresh.
// The binding and animation code uses only the names, sounds and window types.
std::array<Counter, 3> countersOf(const model::User& user) {
    return {{
        {"jinbi", "button_gold", RechargeWindowType_Gold, EnumSoundEffects_BuyGold, user.getGold()},
        {"tili", "button_power", RechargeWindowType_Muscle, EnumSoundEffects_BuyPower, user.getMuscle()},
        {"canpu", "button_chart", RechargeWindowType_BrokenChart, EnumSoundEffects_BuyBrokenChart,
         user.getBrokenChart()},
    }};
}

// Picks the target of the back button. From the challenge mode it is the chapter list. From the
// home it is the scene noted on the way in, so a note of EScene_FreeMode leads back there, while
// one of EScene_StoryMark leads to the hub. A note of the home itself is refused too, as it would
// lead nowhere. Other scenes go back to the hub.
SceneIds::EScene sceneBehind(SceneIds::EScene scene, int homeReturnScene) {
    if (scene == SceneIds::EScene_ChallengeMode) {
        return SceneIds::EScene_ChallengeChapter;
    }
    // A result is shown once, so there is no way back to it.
    const bool canReturn = homeReturnScene != SceneIds::EScene_UserHome &&
                           homeReturnScene != SceneIds::EScene_StoryMark &&
                           homeReturnScene != SceneIds::EScene_ScoreMark;
    if (scene == SceneIds::EScene_UserHome && canReturn) {
        return static_cast<SceneIds::EScene>(homeReturnScene);
    }
    return SceneIds::EScene_Main;
}

}  // namespace

engine::Ref<UserInfoDisplay> UserInfoDisplay::create(SceneIds::EScene scene) {
    return engine::makeInitialised<UserInfoDisplay>(scene);
}

bool UserInfoDisplay::init(SceneIds::EScene scene) {
    _game = RGame::getInstance();
    // The layout must be loaded before the steps below, which look up their widgets by name;
    // _barRoot must be set before bindWidgets and adaptToScreen use it.
    initLayout("userinfo/userinfo.csb");
    _barRoot = widget("userinfo_back");
    bindWidgets();
    startFlashes();
    adaptToScreen();
    setUserInfo();
    // One mark on the user panel stands for the whole home: these are the messages that the tabs
    // of RSceneUserHome subscribe to. A message added to a tab there belongs in this list as well.
    _game->getMsgManager()->subscribe(
        {MsgManager::EMSG_Mail, MsgManager::EMSG_FriendDonation, MsgManager::EMSG_EquipBackground,
         MsgManager::EMSG_EquipNote, MsgManager::EMSG_EquipFlower, MsgManager::EMSG_EquipLightingEffect,
         MsgManager::EMSG_EquipSkin, MsgManager::EMSG_HeadImage, MsgManager::EMSG_HeadImagePiece,
         MsgManager::EMSG_EquipPiece},
        scene, widget("panel_show_userdetail/image_notice"));
    scheduleUpdate();
    return true;
}

void UserInfoDisplay::bindWidgets() {
    onTap(_barRoot, "panel_show_userdetail", [this] { openUserHome(); });
    for (const Counter& counter : countersOf(_game->getUser())) {
        // The type is copied into the callback, because the counter belongs to a temporary array
        // that is gone when the loop ends.
        const auto topUp = [this, type = counter.topUp] { _game->showRechargeWindow(type); };
        onTap(_barRoot, counter.name + "_back", counter.sound, topUp);
        onTap(_barRoot, counter.plusButton, counter.sound, topUp);
    }
    onTap(_barRoot, "button_shop", [this] { openShop(); });
    onTap(_barRoot, "button_back", EnumSoundEffects_TurnBack, [this] { turnBack(); });
}

void UserInfoDisplay::startFlashes() {
    CommonUIHelper::setFlashPlayForever(widget("button_panel"), "button_shop",
                                        documentPath("flash/infomations/shop.gaf"));
    for (const Counter& counter : countersOf(_game->getUser())) {
        // For "jinbi" this gives "Flash/jinbi/jinbi", to which the two endings are added.
        const std::string skeleton = "Flash/" + counter.name + "/" + counter.name;
        CommonUIHelper::addSpine(widget(counter.name + "_back"), counter.name, skeleton + ".json", skeleton + ".atlas");
    }
}

void UserInfoDisplay::adaptToScreen() {
    UIUtils::adaptNodeToLeft(widget("panel_show_userdetail"));
    for (const char* name : {"jinbi_back", "canpu_back", "tili_back", "button_panel", "button_back"}) {
        UIUtils::adaptNode(_barRoot, name);
    }
}

void UserInfoDisplay::setUserInfo() {
    const model::User& user = _game->getUser();
    // Without an id the widgets keep what they last showed.
    if (!user.hasId()) {
        return;
    }
    const model::UserHeadImage* worn =
        _game->getGameCache()->getHeadImageCache()->getOwnedUserHeadImageById(user.getCurrentHeadImage());
    // A head image that is not among the owned ones has no quality to read, so an empty string is
    // passed for it.
    CommonUIHelper::setHeadFrameAndHeadFrameBack(
        _game, user.getVipLevel(), user.getIsSuper(), worn ? worn->getHeadImageQuality() : std::string(),
        widget<engine::ImageView>("headimage_frame"), widget<engine::ImageView>("headimage_back"));
    widget<engine::ImageView>("touxiang")->loadTexture(headImagePicture(user.getCurrentHeadImage()));
    widget<engine::Text>("panel1/username")->setString(user.getNickname());
    widget<engine::Text>("lv")->setString("Lv. " + std::to_string(user.getLevel()));
    for (const Counter& counter : countersOf(user)) {
        setOutlinedText(widget<engine::Text>(counter.name + "_number"), numberFormat(counter.value), kInkColor,
                        kCounterOutlineWidth);
    }
}

void UserInfoDisplay::update(float /*seconds*/) {
    // Polled on each update, so code that changes the user's data does not need to know this bar.
    if (_game->isUpdateUserInfoDisplay()) {
        updateUserDisplay();
    }
}

void UserInfoDisplay::updateUserDisplay() {
    setUserInfo();
    // Reported after the widgets are filled, which ends the request that update saw.
    _game->updateUserInfoDisplayOver();
}

std::string UserInfoDisplay::numberFormat(int value) {
    if (value <= kLargestPlainNumber) {
        return std::to_string(value);
    }
    // The division drops the rest, and the cap keeps the text short: 12345 gives "12K+", and
    // 1234567 gives "999K+" instead of "1234K+".
    return std::to_string(std::min(value / 1000, kLargestThousands)) + "K+";
}

void UserInfoDisplay::openUserHome() {
    // The flag stops further taps from asking for the same scene change again while the old scene
    // is still current.
    if (!_homeRequested && _game->getCurrentScene()->getSceneModel() != RScene::EScene_UserHome) {
        _game->turnToScene(RScene::EScene_UserHome);
        _homeRequested = true;
    }
}

void UserInfoDisplay::openShop() {
    if (_shopOpen) {
        return;
    }
    _shopOpen = true;
    // The shop is built on the first opening; after that closeShop only hides it and it is shown
    // again here.
    if (_shop != nullptr) {
        _shop->showAgain();
        return;
    }
    const auto shop = RShop::create();
    _shop = shop;
    _shop->setLocalZOrder(kOrderUnderUserBar);
    // The background of the scene or the window that the bar lies over.
    _shop->openOver(engine::child(getParent(), "background"));
    _shop->show();
}

void UserInfoDisplay::closeShop() {
    // What was bought may belong on the screen behind the shop.
    RScene* scene = _game->getCurrentScene();
    const RScene::EScene id = scene->getSceneModel();
    // These two scenes are entered anew to take up a purchase, whereas the home only refreshes the
    // window of its selected tab.
    if (id == RScene::EScene_FreeMode || id == RScene::EScene_StoryMode) {
        _game->turnToScene(id);
    } else if (auto* home = dynamic_cast<RSceneUserHome*>(scene)) {
        home->updateChildWindow();
    }
    _shop->hide();
    _shopOpen = false;
}

void UserInfoDisplay::turnBack() {
    // With the shop open, the first press only closes it; a second press leaves the scene.
    if (_shopOpen) {
        closeShop();
        return;
    }
    // Lets the user panel ask for the home again after this turn.
    _homeRequested = false;
    _game->turnToScene(
        sceneBehind(_game->getCurrentScene()->getSceneModel(), _game->getGameCache()->getFootprint()->homeReturnScene));
}

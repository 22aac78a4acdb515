#pragma once

#include <memory>
#include <string>

#include "scenes/helpers/MenuScene.h"
#include "scenes/start/welcome/AccountRules.h"

namespace engine {
class Timeline;
}  // namespace engine
class Login;
class UpdateScreen;

/// The start screen, and the one that every logout returns to: the update on a fresh start, then the panels for
/// logging in and registering. The requests are the business of Login, which opens panels in turn.
class RSceneWelcomePage : public MenuScene {
public:
    static engine::Ref<RSceneWelcomePage> create(RGame* game);
    RSceneWelcomePage();
    ~RSceneWelcomePage() override;
    bool init(RGame* game);

    EScene getSceneModel() const override { return EScene_WelcomePage; }
    void scheduleFuncsBegin() override { scheduleUpdate(); }
    void addSpriteFrameCache() override;
    void afterSceneTransOver() override;
    void update(float seconds) override;

    /// Whether the synchronisation is over, so that the player may log in.
    bool isSyncDone() const { return _syncDone; }

    /// The device has no player yet: offers to register an account or to go on without one.
    void RegisterDevicePanelShow();
    /// The account has no player yet: asks for a nickname.
    void InputNickNamePanelShow();
    /// Back to the bare start screen.
    void hideAllPopUp();

private:
    engine::Widget* adaptedPanel(std::string_view name);
    void bindChoicePanel();
    void bindLoginPanel();
    void bindRegisterPanel();
    void bindDevicePanel();

    void setPopUpsOpen(bool open);
    void PopUpMethodSelectPanel();
    void ShowTolmekLogin();
    void PopupRegister();
    void showNicknamePanel(bool forAccount);

    void QuickLogin();
    void TolmekLogin();
    void TolmekRegister();
    void RegisterDevice();
    /// Shows the complaint, if there is one.
    bool passes(AccountRules::Complaint complaint) const;

    std::shared_ptr<Login> _login;
    engine::Ref<UpdateScreen> _updateScreen;
    engine::Ref<engine::Timeline> _diceRoll;
    engine::Widget* _logo = nullptr;
    engine::Widget* _startHint = nullptr;
    engine::Widget* _popups = nullptr;
    engine::Widget* _choicePanel = nullptr;
    engine::Widget* _loginPanel = nullptr;
    engine::Widget* _registerPanel = nullptr;
    engine::Widget* _devicePanel = nullptr;
    /// The nickname is for the account that has just logged in, not for the device.
    bool _tokenMode = false;
    bool _syncDone = false;
};

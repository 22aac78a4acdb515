/*
 * Runs the welcome scene: it waits for the resource update, then leads the player through the
 * panels for login, registration and nickname. Taps call the methods below, which read the input
 * boxes, have AccountRules check the text and pass it to Login when there is no complaint. Two
 * flags steer this: _syncDone holds back the start tap and its hint until the update is through,
 * and _tokenMode decides what the nickname is sent for. The panels share one parent, _popups,
 * whose visibility goes through setPopUpsOpen so that logo and hint stay in step with it.
 */
#include "scenes/start/welcome/RSceneWelcomePage.h"

#include "core/RGame.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/Timeline.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/EditBox.h"
#include "net/login/Login.h"
#include "scenes/helpers/MenuMusic.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/start/welcome/NicknameTable.h"
#include "scenes/start/welcome/UpdateScreen.h"

using engine::child;
using engine::EditBox;
using engine::Widget;

namespace {

constexpr const char* kLayout = "welcome/welcome.csb";
constexpr float kRegisterFadeSeconds = 0.1F;
constexpr int kDiceLastFrame = 48;
constexpr float kHintBreathSeconds = 0.9F;
constexpr int kHintFaintOpacity = 110;

/// Replaces a text field of the layout by an input box with the field's place and look.
void addEditBox(Widget* panel, std::string_view path, EditBox::InputFlag flag) {
    auto* field = child<engine::TextField>(panel, path);
    const auto box = EditBox::create(field->getContentSize(), "welcome/inputback.png");
    // The box takes over the field's name because typedInto later finds it by that name.
    box->setName(field->getName());
    box->setPosition(field->getPosition());
    box->setFont(field->getFontPath());
    box->setFontSize(field->getFontSize());
    box->setMaxLength(field->getMaxLength());
    box->setPlaceholder(field->getPlaceholder());
    box->setTextColor(engine::kBlack);
    box->setReturnType(EditBox::ReturnType::Done);
    box->setInputFlag(flag);
    // The parent is fetched before the field is removed, since a removed field no longer has one.
    // Everything needed from the field has been copied by then, as removal may destroy it.
    if (engine::Node* parent = field->getParent()) {
        field->removeFromParent();
        parent->addChild(box);
    }
}

void addTextBox(Widget* panel, std::string_view path) {
    addEditBox(panel, path, EditBox::InputFlag::CapitaliseAllCharacters);
}

void addPasswordBox(Widget* panel, std::string_view path) {
    addEditBox(panel, path, EditBox::InputFlag::Password);
}

std::string typedInto(Widget* panel, std::string_view input) {
    return child<EditBox>(panel, input)->getString();
}

}  // namespace

engine::Ref<RSceneWelcomePage> RSceneWelcomePage::create(RGame* game) {
    return engine::makeInitialised<RSceneWelcomePage>(game);
}

RSceneWelcomePage::RSceneWelcomePage() = default;
RSceneWelcomePage::~RSceneWelcomePage() = default;

bool RSceneWelcomePage::init(RGame* game) {
    initMenu(game, kLayout);
    addCommonFlash();
    _login = Login::create(game);

    // Logo, hint and _popups have to be set before hideAllPopUp is called below, which uses all
    // three, and the bind methods look up their panels in _popups.
    Widget* background = getBackground();
    _logo = child(background, "image_logo");
    UIUtils::adaptNode(_logo);
    _startHint = child(background, "panel_screen/start_hint");
    UIUtils::adaptNode(_startHint);
    _startHint->run(engine::repeatForever(
        engine::sequence(engine::fadeTo(kHintBreathSeconds, kHintFaintOpacity), engine::fadeIn(kHintBreathSeconds))));
    // Taps before the update is through are ignored, so no login can be started from here until
    // then.
    onSilentTap(background, "panel_screen", [this] {
        if (_syncDone) {
            PopUpMethodSelectPanel();
        }
    });

    _popups = child(background, "panel_popup");
    // A tap on the popup layer itself closes whatever panel is open.
    onSilentTap(_popups, [this] { hideAllPopUp(); });
    bindChoicePanel();
    bindLoginPanel();
    bindRegisterPanel();
    bindDevicePanel();
    adaptedPanel("panel_input_nickname");
    hideAllPopUp();

    _updateScreen = engine::makeRef<UpdateScreen>(*game->getRemoteRssourceHelper());
    addChild(_updateScreen);
    return true;
}

Widget* RSceneWelcomePage::adaptedPanel(std::string_view name) {
    Widget* panel = child(_popups, name);
    UIUtils::adaptNode(panel);
    return panel;
}

// The panel holds two views, the choice of login and a notice that offers registration. Skipping
// the notice asks for a nickname for the device, not for an account.
void RSceneWelcomePage::bindChoicePanel() {
    _choicePanel = adaptedPanel("panel_selectlogin");
    onTap(_choicePanel, "selectlogin_back/quick_login", [this] { QuickLogin(); });
    onSilentTap(_choicePanel, "selectlogin_back/kestrun_login", [this] { ShowTolmekLogin(); });
    onSilentTap(_choicePanel, "pop_notice/button_go_register", [this] { PopupRegister(); });
    onSilentTap(_choicePanel, "pop_notice/button_skip", [this] { showNicknamePanel(false); });
}

void RSceneWelcomePage::bindLoginPanel() {
    _loginPanel = adaptedPanel("panel_login");
    Widget* form = child(_loginPanel, "login_back");
    addTextBox(form, "inputback_username/input_login_username");
    addPasswordBox(form, "inputback_userpass/input_login_pwd");
    onSilentTap(form, "login_button", [this] { TolmekLogin(); });
    onSilentTap(form, "register_button", [this] { PopupRegister(); });
    onSilentTap(form, "button_quit", [this] { PopUpMethodSelectPanel(); });
}

void RSceneWelcomePage::bindRegisterPanel() {
    _registerPanel = adaptedPanel("panel_register");
    Widget* form = child(_registerPanel, "register_back");
    addTextBox(form, "input_back1/input_register_username");
    addPasswordBox(form, "input_back2/input_register_pwd");
    addPasswordBox(form, "input_back3/input_register_pwdre");
    addTextBox(form, "input_back4/input_register_email");
    onSilentTap(form, "register_button", [this] { TolmekRegister(); });
    onSilentTap(form, "button_reg_back", [this] { PopUpMethodSelectPanel(); });
}

void RSceneWelcomePage::bindDevicePanel() {
    _devicePanel = adaptedPanel("panel_device_register");
    Widget* form = child(_devicePanel, "devRegBack");
    addTextBox(form, "dev_nickname_back/input_device_nickname");
    onSilentTap(form, "register_device", [this] { RegisterDevice(); });

    // The table is local, so the callback below keeps its own copy for the rolls to come.
    const NicknameTable names(engine::FileUtils::getInstance().readText("Config/table_for_username.json"));
    // A timeline kept just for the dice. A tap plays it from frame 0 to 48, and the rolled name is
    // written into the box when the last frame is reached.
    _diceRoll = engine::loadTimeline(kLayout);
    _diceRoll->setLastFrameCallback(
        [form, names] { child<EditBox>(form, "input_device_nickname")->setString(names.roll()); });
    run(_diceRoll);
    onSilentTap(form, "button_dice", [this] { _diceRoll->gotoFrameAndPlay(0, kDiceLastFrame, false); });
}

void RSceneWelcomePage::addSpriteFrameCache() {
    engine::SpriteFrameCache::getInstance().addAtlas("welcome/welcome_plist.plist");
}

// Without a quit type the update is started, unless it is already through. After a quit the player
// lands directly on the login choice or on the registration form.
void RSceneWelcomePage::afterSceneTransOver() {
    switch (getGame()->getQuitType()) {
        case EQuitType_None:
            if (!_syncDone) {
                _updateScreen->start();
            }
            break;
        case EQuitType_QuitSystem:
            PopUpMethodSelectPanel();
            break;
        case EQuitType_RegSystem:
            PopupRegister();
            break;
    }
}

void RSceneWelcomePage::update(float /*seconds*/) {
    // Asked again on each call until it reports the end. Unscheduling below makes sure that the
    // music and the game factors are started once.
    if (!_updateScreen->syncResources()) {
        return;
    }
    // Has to be set before setPopUpsOpen, which reads it to decide on the hint. Passing the
    // present visibility brings up the hint without closing a panel that was opened during the
    // update.
    _syncDone = true;
    unscheduleUpdate();
    setPopUpsOpen(_popups->isVisible());
    playMenuMusic(EBGM_Welcome);
    getGame()->initGameFactors();
}

// Open popups hide both logo and hint. With popups closed the logo is shown, and the hint joins it
// once the update is through.
void RSceneWelcomePage::setPopUpsOpen(bool open) {
    _popups->setVisible(open);
    _logo->setVisible(!open);
    _startHint->setVisible(!open && _syncDone);
}

// The panels are hidden one by one and not just through their parent, so that reopening the layer
// does not bring back an old one.
void RSceneWelcomePage::hideAllPopUp() {
    for (const auto& panel : _popups->getChildren()) {
        panel->setVisible(false);
    }
    setPopUpsOpen(false);
}

void RSceneWelcomePage::PopUpMethodSelectPanel() {
    setPopUpsOpen(true);
    UIUtils::invisibleNodeFadeOut(_loginPanel);
    UIUtils::invisibleNodeFadeOut(_registerPanel);
    UIUtils::visibleNodeFadeIn(_choicePanel);
    // Goes back to the view with the login choice, in case RegisterDevicePanelShow has left the
    // notice up.
    child(_choicePanel, "pop_notice")->setVisible(false);
    child(_choicePanel, "selectlogin_back")->setVisible(true);
}

// Swaps the view inside the choice panel without opening the popups, so the player sees it only
// while that panel is already shown.
void RSceneWelcomePage::RegisterDevicePanelShow() {
    child(_choicePanel, "pop_notice")->setVisible(true);
    child(_choicePanel, "selectlogin_back")->setVisible(false);
}

void RSceneWelcomePage::ShowTolmekLogin() {
    // A login by token makes the form unnecessary; it is shown when that call returns false.
    if (_login->quickLoginWithTolmekToken()) {
        return;
    }
    UIUtils::invisibleNodeFadeOut(_choicePanel);
    UIUtils::invisibleNodeFadeOut(_registerPanel);
    UIUtils::visibleNodeFadeIn(_loginPanel);
}

void RSceneWelcomePage::PopupRegister() {
    // This order matters: hiding all panels also closes the layer, which then has to be opened
    // again for the one panel wanted.
    hideAllPopUp();
    setPopUpsOpen(true);
    _registerPanel->setVisible(true);
    UIUtils::nodeFadeIn(_registerPanel, kRegisterFadeSeconds);
}

void RSceneWelcomePage::InputNickNamePanelShow() {
    showNicknamePanel(true);
}

void RSceneWelcomePage::showNicknamePanel(bool forAccount) {
    // Remembered until the nickname is confirmed, because both cases share the same panel and
    // button: true ends in loginWithTokenAndNick, false in registerDevice.
    _tokenMode = forAccount;
    hideAllPopUp();
    setPopUpsOpen(true);
    _devicePanel->setVisible(true);
}

void RSceneWelcomePage::QuickLogin() {
    _login->quickLogin();
}

void RSceneWelcomePage::TolmekLogin() {
    const std::string account = typedInto(_loginPanel, "input_login_username");
    const std::string password = typedInto(_loginPanel, "input_login_pwd");
    // Whether the account looks like an e-mail address is decided here and passed along, so one
    // input box serves both kinds.
    if (passes(AccountRules::checkLogin(account, password))) {
        _login->tolmekLogin(account, password, AccountRules::accountKind(account));
    }
}

void RSceneWelcomePage::TolmekRegister() {
    const std::string account = typedInto(_registerPanel, "input_register_username");
    const std::string password = typedInto(_registerPanel, "input_register_pwd");
    const std::string repeatedPassword = typedInto(_registerPanel, "input_register_pwdre");
    const std::string email = typedInto(_registerPanel, "input_register_email");
    if (passes(AccountRules::checkRegistration(account, password, repeatedPassword, email))) {
        _login->tolmekRegister(account, password, email);
    }
}

void RSceneWelcomePage::RegisterDevice() {
    const std::string nickname = typedInto(_devicePanel, "input_device_nickname");
    // On a complaint the panel stays open with the typed text, so the player can correct it.
    if (!passes(AccountRules::checkNickname(nickname))) {
        return;
    }
    if (_tokenMode) {
        _login->loginWithTokenAndNick(nickname);
    } else {
        _login->registerDevice(nickname);
    }
}

// Shows the complaint, if there is one, in the player's language and returns whether the input may
// be sent. An empty complaint means true and no message.
bool RSceneWelcomePage::passes(AccountRules::Complaint complaint) const {
    if (complaint) {
        getGame()->showMessage(getGame()->getLanguageDes(*complaint));
    }
    return !complaint;
}

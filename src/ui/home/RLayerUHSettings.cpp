/*
 * Connects the settings widgets to the Preference that RGame holds. Each control has one method
 * that both stores a value and redraws the widgets for it, and init calls the switch and level
 * methods with the stored values to draw the first state. The sliders share their code, with
 * LoadingBarType choosing the bar and the volume that a touch changes. Quitting takes one of two
 * ways, depending on whether a token file exists.
 */
#include "ui/home/RLayerUHSettings.h"

#include <algorithm>
#include <array>

#include "core/RGame.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "net/login/Credentials.h"
#include "scenes/flow/RScene.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/boxes/Prompts.h"
#include "ui/home/Gauge.h"
#include "ui/hub/RLayerQuitConfirm.h"

using engine::Button;
using engine::child;

namespace {

constexpr std::string_view kKnob = "percent_flower";
// Used both to hook the taps and to move the highlight, so a level added here gets both.
constexpr std::array<std::pair<Preference::EffectLevel, std::string_view>, 3> kLevelButtons = {{
    {Preference::EffectLevel_Low, "button_low"},
    {Preference::EffectLevel_Mid, "button_mid"},
    {Preference::EffectLevel_High, "button_high"},
}};

}  // namespace

engine::Ref<RLayerUHSettings> RLayerUHSettings::create() {
    return engine::makeInitialised<RLayerUHSettings>();
}

bool RLayerUHSettings::init() {
    _settingsPanel =
        addPanel("uh_settings/settings.csb", "panel_setting", {"yxyy", "yxyx", "yxtx", "dec_back2", "button_quit"});
    _musicBar = child<engine::LoadingBar>(_settingsPanel, "yinyue_bar");
    _effectBar = child<engine::LoadingBar>(_settingsPanel, "yinxiao_bar");
    _preference = RGame::getInstance()->getPreference();

    initSlider("panel_yinyue_slider", LoadingBarType_Music, _preference->getMusicSoundVolume());
    initSlider("panel_yinxiao_slider", LoadingBarType_Effect, _preference->getEffectSoundVolume());
    onSilentTap(_settingsPanel, "button_jump_open", [this] { changeSkipPrologueStatus(true); });
    onSilentTap(_settingsPanel, "button_jump_close", [this] { changeSkipPrologueStatus(false); });
    for (const auto& [level, name] : kLevelButtons) {
        onSilentTap(_settingsPanel, name, [this, chosen = level] { selectGameEffectLevel(chosen); });
    }
    onSilentTap(_settingsPanel, "button_quit", [this] { quitSystem(); });

    // These write the stored values back unchanged; what counts here is the highlighting. They
    // come after _preference is set, which both methods use.
    changeSkipPrologueStatus(_preference->isSkipPrologueEnabled());
    selectGameEffectLevel(_preference->getGameEffectLevel());
    return true;
}

engine::LoadingBar* RLayerUHSettings::barOf(LoadingBarType type) const {
    return type == LoadingBarType_Music ? _musicBar : _effectBar;
}

void RLayerUHSettings::initSlider(std::string_view name, LoadingBarType type, float volume) {
    UIUtils::adaptNode(barOf(type), kKnob);
    // The stored volume is clamped because showGauge works with a ratio from 0 to 1; beyond that
    // the knob would leave the bar.
    showGauge(barOf(type), kKnob, std::clamp(volume, 0.0F, 1.0F));
    CommonUIHelper::setWidgetTouchEventCallback(
        _settingsPanel, name, [this, type](engine::Widget* sender, engine::TouchEvent event) {
            // Began counts too, so a single touch sets the volume without any dragging. The end of
            // a touch needs no step, as the last move has already been stored.
            if (event == engine::TouchEvent::Began || event == engine::TouchEvent::Moved) {
                changeLoadingBarPercent(type, sender->getTouchPosition());
            }
        });
}

void RLayerUHSettings::changeLoadingBarPercent(LoadingBarType type, engine::Vec2 touch) {
    engine::LoadingBar* bar = barOf(type);
    // The touch is converted to the bar's own coordinates and divided by its width. On a bar 300
    // wide, x 75 gives 0.25, x -20 gives 0 and x 340 gives 1, so a finger that slides past an end
    // holds the volume there.
    const float volume = std::clamp(bar->convertToNodeSpace(touch).x / bar->getContentSize().width, 0.0F, 1.0F);
    showGauge(bar, kKnob, volume);
    if (type == LoadingBarType_Music) {
        _preference->setMusicSoundVolume(volume);
    } else {
        _preference->setEffectSoundVolume(volume);
    }
}

void RLayerUHSettings::changeSkipPrologueStatus(bool enabled) {
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    _preference->skipPrologueEnabled(enabled);
    // The two buttons act as one switch: exactly one of them is highlighted.
    child<Button>(_settingsPanel, "dec_back2/button_jump_open")->setHighlighted(enabled);
    child<Button>(_settingsPanel, "dec_back2/button_jump_close")->setHighlighted(!enabled);
}

void RLayerUHSettings::selectGameEffectLevel(Preference::EffectLevel level) {
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    _preference->setGameEffectLevel(level);
    for (const auto& [buttonLevel, name] : kLevelButtons) {
        child<Button>(_settingsPanel, name)->setHighlighted(buttonLevel == level);
    }
}

void RLayerUHSettings::quitSystem() {
    RGame* game = RGame::getInstance();
    const TokenFile token(game->getDocumentDir());
    // Without a token file there is nothing to remove, and the quit window takes over from here.
    if (!token.exists()) {
        RLayerQuitConfirm::create()->openOver(game->getCurrentScene());
        return;
    }
    // Nothing is removed until the player agrees. The token is captured by copy, because the local
    // one ends with this function. The quit type is set before logout, so it is already in place
    // when logout runs.
    askPlayer(describe(MultiLanguage::EDescriptionType_WillQuitSystem), engine::whileAlive(this, [this, game, token] {
                  UIUtils::invisibleNodeFadeOut(this);
                  token.remove();
                  game->setQuitType(EQuitType_QuitSystem);
                  game->logout();
              }));
}

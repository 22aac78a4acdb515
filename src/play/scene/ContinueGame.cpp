/*
 * Runs the panel in which the player sets note speed and delay and then starts, restarts or leaves
 * the song. init() loads the layout, binds the buttons and restores the settings kept for the
 * current scheme. Each change goes to the music player, to the display and into the preferences at
 * once. Starting takes two steps: hideWindow plays the button's animation, and enterGame closes
 * the panel on its last frame and calls _cancelCallback.
 */
#include "play/scene/ContinueGame.h"

#include <algorithm>

#include "animation/VectorAnimation.h"
#include "base/Json.h"
#include "base/Log.h"
#include "core/GameManager.h"
#include "core/Preference.h"
#include "core/RGame.h"
#include "core/util/StrTool.h"
#include "engine/actions/Actions.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "play/MusicPlayer.h"
#include "play/PlayRun.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"
#include "ui/guide/RUIComGuide.h"

using namespace engine;

namespace {

/// The note speed of each speed level. There is no level 0.
constexpr std::array bpmLevel{0.f, 0.7f, 0.8f, 1.f, 1.2f, 1.5f, 2.f, 2.5f, 3.f, 3.5f};
// The last index of the table, here 9, so a level added to bpmLevel raises the limit by itself.
// The panel also needs a picture named after each level.
constexpr int kTopSpeedLevel = std::ssize(bpmLevel) - 1;
constexpr int kShortestDelayMs = -200;
constexpr int kLongestDelayMs = 900;
constexpr int kDelayStepMs = 10;
constexpr int kUnknownDeviceDelayMs = 120;
constexpr float kFadeOutSeconds = 0.1f;
constexpr int kGuidePosition = 21;
constexpr float kGuideDelaySeconds = 0.2f;

// A stored latency of 0 counts as not set. Only then is the device list read, and a match is
// stored so that later calls can skip the file. An unknown device stores nothing and is looked up
// again the next time.
int deviceDelayMs(const RGame& game) {
    Preference& settings = *game.getPreference();
    if (settings.getAudioLatency() != 0) {
        return settings.getAudioLatency();
    }
    const base::JsonDocument devices(FileUtils::getInstance().readText("Config/latency.config"));
    for (const base::Json device : devices.root()) {
        const std::string name = device["DeviceName"].asString();
        const std::string level = device["ApiLevel"].asString();
        base::log("DeviceName : %s", name.c_str());
        base::log("DeviceLevel : %s", level.c_str());
        // Both must match, as one device name may be listed with several levels.
        if (name == game.getDeviceModel() && level == game.getDeviceLevel()) {
            settings.setAudioLatency(StrTool::toInt(device["Latency"].asString()));
            return settings.getAudioLatency();
        }
    }
    return kUnknownDeviceDelayMs;
}

/// The panel explains itself on its first three visits.
void showGuideLayout(RUIComGuide& guide) {
    // The returned callback holds a reference to the guide, which must outlive it, but its own
    // copy of the text, because the parameter is gone by the time it runs.
    const auto thenHint = [&guide](RUIComGuide::Text text) { return [&guide, text] { guide.showHint(text); }; };
    switch (guide.getPosGuidedNum(kGuidePosition)) {
        case 0:
            guide.showStep(kGuidePosition, MultiLanguage::EDescriptionType_GuideHint_19,
                           thenHint(MultiLanguage::EDescriptionType_GuideHint_20));
            break;
        case 1:
            guide.showStep(kGuidePosition, MultiLanguage::EDescriptionType_GuideHint_43,
                           thenHint(MultiLanguage::EDescriptionType_GuideHint_44));
            break;
        case 2:
            // The third visit has a single step without a hint after it.
            guide.showStep(kGuidePosition, MultiLanguage::EDescriptionType_GuideHint_45);
            break;
        default:
            break;
    }
}

}  // namespace

std::shared_ptr<ContinueGame> ContinueGame::create(RGame* game) {
    auto panel = std::make_shared<ContinueGame>(*game);
    // Kept out of the constructor, because init() passes `this` to whileAlive, and only after
    // make_shared has returned does a shared_ptr own the panel.
    panel->init();
    return panel;
}

ContinueGame::ContinueGame(RGame& game) : _game(game) {}

void ContinueGame::init() {
    const Ref<Widget> layout = loadLayout("continue_game/continue_game.csb");
    _panel = takeChild(layout, "background");
    bindButtons();
    addStartAnimations();
    for (const char* name : {"flower_back", "sound_back", "level_back", "time_delay_back", "start_panel_back"}) {
        UIUtils::adaptNode(child(_panel, name));
    }
    // Must come before the two calls below, since each of them saves both speed and delay and
    // would overwrite the kept settings with values not yet loaded. Their step of 0 changes
    // nothing, but brings the player and the labels in line with what was loaded.
    loadSettings();
    changeDelayTime(0);
    changeSpeed(0);
    guideLayout();
}

void ContinueGame::bindButtons() {
    const auto bind = [this](const char* name, EnumSoundEffects sound, TapHandler action) {
        // Wrapped in whileAlive because the actions capture a plain `this`.
        onTap(_panel, name, sound, whileAlive(this, std::move(action)));
    };
    bind("reduce_speed", EnumSoundEffects_ChangeSpeed, [this] { changeSpeed(-1); });
    bind("add_speed", EnumSoundEffects_ChangeSpeed, [this] { changeSpeed(1); });
    bind("reduce_time", EnumSoundEffects_ChangeSpeed, [this] { changeDelayTime(-kDelayStepMs); });
    bind("add_time", EnumSoundEffects_ChangeSpeed, [this] { changeDelayTime(kDelayStepMs); });
    bind("button_restart", EnumSoundEffects_CommonButton, [this] { restart(); });
    bind("button_end", EnumSoundEffects_CommonButton, [this] { PlayRun(_game).leave(); });
    bind("button_start", EnumSoundEffects_CommonButton, [this] { hideWindow(); });
    onSilentTap(_panel, "flower_panel", whileAlive(this, [this] { changeNotice(FlowerSwitch); }));
    onSilentTap(_panel, "sound_panel", whileAlive(this, [this] { changeNotice(SoundSwitch); }));
}

void ContinueGame::addStartAnimations() {
    Widget* buttons = child(_panel, "start_panel/start_panel_back");
    CommonUIHelper::setFlashPlayForever(buttons, "button_start",
                                        documentPath("flash/startBtnClickedLongTime/startBtnClickedLongTime.gaf"));
    // Created once and reused for each start: hideWindow shows and starts it, enterGame stops and
    // hides it.
    _startAnimation = CommonUIHelper::addOncePlayFlash(
        buttons, "button_start", documentPath("flash/startBtnClicked/startBtnClicked.gaf"),
        whileAlive(this, [this](auto*, int frame) { enterGame(frame); }));
}

void ContinueGame::loadSettings() {
    const auto kept = _game.getPreference()->getGameSetPreferenceBySchemeID(_game.getGameManager()->schemeId);
    // The scheme id tells whether anything was kept. The delay cannot, because 0 is a valid
    // choice: a kept 0 stays 0 and does not fall back to the device's delay.
    const bool isKept = kept.schemeid != 0;
    // Level 0 has no speed, so a kept 0 becomes 1.
    _speedLevel = std::clamp(kept.speed, 1, kTopSpeedLevel);
    _delayMs = std::clamp(isKept ? kept.delay : deviceDelayMs(_game), kShortestDelayMs, kLongestDelayMs);
}

void ContinueGame::saveSettings() const {
    _game.getPreference()->setGameSetPreferenceBySchemeID(_game.getGameManager()->schemeId, _speedLevel, _delayMs);
}

void ContinueGame::guideLayout() const {
    RUIComGuide* guide = _game.getRUIComGuide();
    _panel->scheduleOnce(
        "showGuideLayout", [guide](float) { showGuideLayout(*guide); }, kGuideDelaySeconds);
}

void ContinueGame::show() const {
    _panel->setEnabled(true);
    _panel->setVisible(true);
    // hideWindow disabled the button, so without this the panel could not be started from a second
    // time.
    child(_panel, "button_start")->setEnabled(true);
    UIUtils::nodeFadeIn(_panel);
}

// The level stays between 1 and 9, which also keeps the index into bpmLevel valid. From level 3 a
// step of 1 leads to level 4 and a speed of 1.2; at level 9 it changes nothing.
void ContinueGame::changeSpeed(int step) {
    _speedLevel = std::clamp(_speedLevel + step, 1, kTopSpeedLevel);
    // Without a player the choice is still shown and saved.
    if (const auto player = _game.getMusicPlayer()) {
        player->changePlayNoteSpeed(bpmLevel[static_cast<std::size_t>(_speedLevel)]);
    }
    auto* number = child<ImageView>(_panel, "speed");
    number->loadTexture("continue_game/" + std::to_string(_speedLevel) + ".png");
    number->run(sequence(scaleBy(0.06f, 1.2f), scaleTo(0.1f, 1 / 1.2f)));
    saveSettings();
}

void ContinueGame::changeDelayTime(int stepMs) {
    // The limits hold even when they are no whole step away: 895 plus 10 gives 900.
    _delayMs = std::clamp(_delayMs + stepMs, kShortestDelayMs, kLongestDelayMs);
    if (const auto player = _game.getMusicPlayer()) {
        player->setDelayTimeInMs(_delayMs);
    }
    child<Text>(_panel, "time_delay_back/delay_time")->setString(std::to_string(_delayMs) + "ms");
    saveSettings();
}

void ContinueGame::changeNotice(NOTICE_FLAG which) {
    // Flipped first, so that the pictures below show the new state. Turning the flower on loads
    // flower_1.png for the button and flower_1_1.png for the picture. saveSettings does not cover
    // these switches.
    _switches[which] = !_switches[which];
    const std::string name = which == FlowerSwitch ? "flower" : "sound";
    const std::string state = _switches[which] ? "_1" : "_0";
    Widget* control = child(_panel, name + "_panel");
    child<ImageView>(control, name + "btn")->loadTexture("continue_game/" + name + state + ".png");
    child<ImageView>(control, name)->loadTexture("continue_game/" + name + state + state + ".png");
}

void ContinueGame::hideWindow() const {
    // Keeps a second tap from starting the animation again while it runs. The panel itself stays
    // until enterGame closes it.
    child(_panel, "button_start")->setEnabled(false);
    _startAnimation->setVisible(true);
    _startAnimation->start();
}

void ContinueGame::enterGame(int frame) const {
    // Called with the frames of the start animation and waits for the last: with 30 frames,
    // everything below frame 29 is ignored.
    if (frame < _startAnimation->getTotalFrameCount() - 1) {
        return;
    }
    _startAnimation->stop();
    _startAnimation->setVisible(false);
    // Disabled before the fade, so that the panel takes no more taps while it disappears.
    _panel->setEnabled(false);
    UIUtils::invisibleNodeFadeOut(_panel, kFadeOutSeconds);
    callIfSet(_cancelCallback);
}

void ContinueGame::restart() const {
    // Nothing is restarted without enough stamina; the player is offered some instead. `run` is
    // declared in the condition so that both branches can use it.
    if (const PlayRun run(_game); run.hasStaminaToRestart()) {
        run.restart();
    } else {
        run.offerStamina();
    }
}

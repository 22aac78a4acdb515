/*
 * Runs one dialog at a time on an overlay: a text is prepared, the overlay joins the running
 * scene, fades in, types the text and waits for a tap. The fade state, the waiting callback and
 * the tagged typing action together decide what a tap does and whether a new dialog is accepted.
 * The dismissing tap runs the callback first, which may start the next dialog on the same overlay;
 * otherwise the overlay fades out and leaves the scene. Guide steps also count their position and
 * send the counters to the server.
 */
#include "ui/guide/RUIComGuide.h"

#include <utility>

#include "base/Utf8.h"
#include "core/RGame.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"
#include "net/client/RemoterServers.h"
#include "ui/guide/GuideDialog.h"

namespace {

// Separate tags let the typing be stopped or asked about without touching the fade.
constexpr int kTypingTag = 0;
constexpr int kFadeTag = 1;
constexpr int kOverlayOrder = 100;
constexpr float kSecondsPerCharacter = 0.1F;
constexpr float kFadeInSeconds = 0.22F;
constexpr float kFadeOutSeconds = 0.2F;

const std::string& textOf(RUIComGuide::Text text) {
    return RGame::getInstance()->getLanguageDes(text);
}

}  // namespace

engine::Ref<RUIComGuide> RUIComGuide::create() {
    return engine::makeInitialised<RUIComGuide>();
}

// Defined here, where GuideDialog is a complete type; the header only declares it for the Ref
// member.
RUIComGuide::RUIComGuide() = default;
RUIComGuide::~RUIComGuide() = default;

bool RUIComGuide::init() {
    setName("guide");
    _dialog = engine::makeRef<GuideDialog>();
    addChild(_dialog);

    const auto listener = engine::TouchListener::create();
    // Keeps touches from reaching the screen under the overlay.
    listener->swallows = true;
    listener->onBegan = [this](const engine::Touch&) { return onTouchBegan(); };
    addTouchListener(listener);
    return true;
}

bool RUIComGuide::showStep(int pos, Text text, Callback callback, POSITION position) {
    // A closed guide stops before setDialogStr, so a dialog on display is left alone. The position
    // is counted only after acceptance, which leaves a refused step due.
    if (!isOpen() || !setDialogStr(textOf(text), std::move(callback), kDefaultGuider, position)) {
        return false;
    }
    setPosIsGuided(pos);
    showGuideLayer();
    return true;
}

bool RUIComGuide::showFirstTime(int pos, Text text, Callback callback, POSITION position) {
    return isDue(pos) && showStep(pos, text, std::move(callback), position);
}

bool RUIComGuide::showWhenMet(int pos, Text text, Callback callback, POSITION position) {
    // Counting the step clears the requirements, so the position shows again only after they are
    // met anew.
    return isMeetGuideRequirements(pos) && showStep(pos, text, std::move(callback), position);
}

bool RUIComGuide::showHint(Text text, Callback callback, POSITION position) {
    return showDialog(textOf(text), std::move(callback), kDefaultGuider, position);
}

bool RUIComGuide::showDialog(const std::string& text, Callback callback, int headImageId, POSITION position) {
    const bool accepted = setDialogStr(text, std::move(callback), headImageId, position);
    if (accepted) {
        showGuideLayer();
    }
    return accepted;
}

bool RUIComGuide::setDialogStr(const std::string& text, Callback callback, int headImageId, POSITION position) {
    // A fully typed dialog without a callback may be replaced before it is tapped away.
    if (isRunning() && (_callback || isTyping())) {
        return false;
    }
    _callback = std::move(callback);
    _text = text;
    _dialog->setText("");
    _dialog->setSpeaker(headImageId, position);
    _typingPending = true;

    // Off the scene, showGuideLayer will start the typing, and during a fade-in the end of the
    // fade will. In the remaining cases typing starts at once. Stopping a fade-out also cancels
    // the removal at its end, so the overlay stays, and its opacity has to be restored.
    if (isRunning() && _fade != Fade::In) {
        stopActionsByTag(kFadeTag);
        setOpacity(engine::kOpaque);
        startTyping();
    }
    return true;
}

void RUIComGuide::showGuideLayer() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // On an overlay already in the scene, setDialogStr has arranged the typing, so there is
    // nothing to add.
    if (isRunning() || !_typingPending || scene == nullptr) {
        return;
    }
    scene->addChild(this, kOverlayOrder);
    setOpacity(0);
    _fade = Fade::In;
    run(engine::sequence(engine::fadeIn(kFadeInSeconds), engine::call([this] { startTyping(); })), kFadeTag);
}

void RUIComGuide::startTyping() {
    // Taps are ignored until the fade state is back to None.
    _fade = Fade::None;
    _typingPending = false;
    std::vector<engine::Ref<engine::Action>> steps;
    // Split into whole characters, because cutting the UTF-8 bytes could break one in the middle.
    // A text of 20 characters takes 2 seconds.
    const std::u32string characters = base::decodeUtf8(_text);
    for (std::size_t count = 1; count <= characters.size(); ++count) {
        std::string typed = base::encodeUtf8(std::u32string_view(characters).substr(0, count));
        steps.emplace_back(engine::delay(kSecondsPerCharacter));
        steps.push_back(engine::call([this, typed = std::move(typed)] { _dialog->setText(typed); }));
    }
    // Ends the typing state with the last character; for an empty text it is the only step.
    steps.push_back(engine::call([this] { showAllDialog(); }));
    run(engine::sequence(std::move(steps)), kTypingTag);
}

bool RUIComGuide::isTyping() const {
    // The running action is itself the state, so stopping it is enough to end the typing.
    return getActionByTag(kTypingTag) != nullptr;
}

void RUIComGuide::showAllDialog() {
    stopActionsByTag(kTypingTag);
    _dialog->setText(_text);
}

bool RUIComGuide::onTouchBegan() {
    // Taps during a fade are taken but have no effect.
    if (_fade != Fade::None) {
        return true;
    }
    if (isTyping()) {
        showAllDialog();
        return true;
    }
    // The member is emptied before the call, because setDialogStr refuses while a callback waits
    // and the callback could not show a next dialog.
    callIfSet(std::exchange(_callback, {}));
    // Typing at this point means the callback has begun another dialog. If the callback took the
    // overlay off its scene, there is nothing left to fade.
    if (isRunning() && !isTyping()) {
        fadeAway();
    }
    return true;
}

void RUIComGuide::fadeAway() {
    _fade = Fade::Out;
    run(engine::sequence(engine::fadeOut(kFadeOutSeconds), engine::removeSelf()), kFadeTag);
}

/// Also reached when the scene is replaced in mid-dialog. The callback belongs to that scene, and goes with it.
void RUIComGuide::onExit() {
    stopAllActions();
    _callback = {};
    _fade = Fade::None;
    _typingPending = false;
}

engine::Sprite* RUIComGuide::getDialog() const {
    return _dialog->getBox();
}

engine::Sprite* RUIComGuide::getVerticalDrawing() const {
    return _dialog->getPortrait();
}

void RUIComGuide::initGuidePos(const std::vector<model::GuidePos>& record) {
    // Replacing the progress also clears the requirement flags.
    _progress = GuideProgress(record);
    // For an empty record, the server is sent a full set of zero counters.
    if (record.empty()) {
        saveGuidePosData();
    }
}

void RUIComGuide::setPosIsGuided(int pos) {
    // A position outside the guide sends nothing to the server.
    if (GuideProgress::isPosition(pos)) {
        _progress.markGuided(pos);
        saveGuidePosData();
    }
}

void RUIComGuide::saveGuidePosData() const {
    RGame::getInstance()->getRemoteServers()->sumbitGuide(_progress.toJson(), {});
}

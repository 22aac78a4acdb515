/*
 * Takes a box from layout to answer: a panel comes out of the shared popup layout, a size picks
 * the suffix of its widget names, and a tap on a bound button reports that button's tag.
 * `initContent` has to come first, and `chooseSize` before the text and buttons are looked up,
 * since those lookups append the suffix in force. Showing attaches the box to the running scene,
 * and leaving that scene fires the exit callback.
 */
#include "ui/boxes/RLayerPopPrivateMB.h"

#include <array>

#include "engine/Director.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"

namespace {

constexpr float kFadeInSeconds = 0.5F;
constexpr std::array<const char*, kPopSizeCount> kSizeSuffixes = {"", "_mid", "_min"};

}  // namespace

void RLayerPopPrivateMB::show() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) {
        // With no scene to join, the box stays where it is and keeps its exit callback.
        return;
    }
    // Coming to the front is no exit. It also ends a fade-out that is under way.
    auto exitCallback = std::exchange(_exitCallback, nullptr);
    removeFromParent();
    setOpacity(engine::kOpaque);
    scene->addChild(this);
    _exitCallback = std::move(exitCallback);
    UIUtils::nodeFadeIn(_content, kFadeInSeconds);
}

void RLayerPopPrivateMB::setStringContent(const std::string& text, Alignment alignment) {
    if (_description) {
        _description->setHorizontalAlignment(alignment);
        _description->setString(text);
    }
}

void RLayerPopPrivateMB::setFontSize(int size) {
    if (_description) {
        _description->setFontSize(static_cast<float>(size));
    }
}

void RLayerPopPrivateMB::initContent(std::string_view path) {
    _content = engine::takeChild(engine::loadLayout("popup/popup.csb").get(), path);
    addChild(_content);
}

// `size` indexes the suffix table, and `at` throws for a value outside it. Index 1 gives "_mid":
// `popup_back_mid` stays visible and enabled, the other two panels are hidden and disabled, and a
// later `bindButton("button_ok")` looks for `button_ok_mid`.
void RLayerPopPrivateMB::chooseSize(PopSize size) {
    _sizeSuffix = kSizeSuffixes.at(size);
    for (const std::string suffix : kSizeSuffixes) {
        auto* back = engine::child(_content, "popup_back" + suffix);
        UIUtils::adaptNode(back);
        back->setVisible(suffix == _sizeSuffix);
        back->setEnabled(suffix == _sizeSuffix);
    }
}

void RLayerPopPrivateMB::initDescription() {
    _description = engine::child<engine::Text>(_content, "description" + _sizeSuffix);
}

engine::Button* RLayerPopPrivateMB::bindButton(const std::string& name) {
    auto* button = engine::child<engine::Button>(_content, name + _sizeSuffix);
    // The tag is read at the tap, so one given to the returned button later still counts.
    onTap(button, [this, button] { onSomeBtnClicked(button->getTag()); });
    return button;
}

void RLayerPopPrivateMB::onExit() {
    // The member is emptied before the call, so the callback can set a new one without losing it.
    callIfSet(std::exchange(_exitCallback, nullptr));
}

void RLayerPopPrivateMB::onSomeBtnClicked(int tag) {
    // Taps are ignored during the fade-out, which makes this the showing's only answer.
    UIUtils::removeNodeFadeOut(this);
    // A copy, as the callback may show this box again with another.
    callIfSet(StatusCallback(_callback), tag);
}

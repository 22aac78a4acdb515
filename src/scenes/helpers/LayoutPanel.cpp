/*
 * Gives a window its layout, its close button and its fades. initLayout has to run before a widget
 * is looked up or a button is bound, since both search the layout that it stores.
 */
#include "scenes/helpers/LayoutPanel.h"

#include "engine/layout/Layout.h"
#include "net/client/Callbacks.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"

void LayoutPanel::openOver(engine::Node* parent) {
    UIUtils::addNodeFadeIn(parent, this);
}

void LayoutPanel::reopen() {
    UIUtils::visibleNodeFadeIn(this);
}

void LayoutPanel::close(Closing how) {
    // The test covers the ancestors too, so a panel inside a window that is fading out stays as it
    // is, and its callback does not run.
    if (UIUtils::isFadingOut(this)) {
        return;
    }
    if (how == Closing::Hide) {
        UIUtils::invisibleNodeFadeOut(this);
    } else if (how == Closing::Remove) {
        UIUtils::removeNodeFadeOut(this);
    } else {
        removeFromParent();
    }
    // A copy, as the callback may set another.
    callIfSet(std::function<void()>(_closeCallback));
}

void LayoutPanel::initLayout(const std::string& layoutPath, std::string_view adapted) {
    _layout = engine::loadLayout(layoutPath);
    addChild(_layout);
    if (!adapted.empty()) {
        UIUtils::adaptNode(widget(adapted));
    }
}

void LayoutPanel::bindCloseButton(std::string_view path, Closing how) {
    onTap(widget(path), EnumSoundEffects_Close, [this, how] { close(how); });
}

/*
 * Corrects nodes for the shape of the screen and runs the fades of panels and of their contents.
 * The two fade-outs run under a shared tag, which isFadingOut looks for on a node and its
 * ancestors, so that taps and repeated closing can be ignored meanwhile. A panel fade first stops
 * the node's running actions, so a new fade replaces the old one together with the hiding or
 * removal at its end. The two content fades stop nothing and do not carry the tag.
 */
#include "scenes/helpers/UIUtils.h"

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "scenes/helpers/WidgetActions.h"

namespace {

constexpr int kFadeOutTag = 0xFADE;

void fadeThrough(engine::Node* node, engine::Ref<engine::Action> change, float seconds) {
    // The duration covers the whole change: 0.4 seconds means 0.2 out, the swap while the node is
    // invisible, and 0.2 in.
    node->run(engine::sequence(engine::fadeOut(seconds / 2), std::move(change), engine::fadeIn(seconds / 2)));
}

}  // namespace

void UIUtils::adaptNode(engine::Node* node) {
    const float stretch = getDesignStretch();
    // A design ratio of 1.5 on a screen of 2 gives 0.75, so the node's width is multiplied by
    // 0.75. On a screen of 1.2 the stretch is 1.25, and the height is divided by that. In both
    // cases the node shrinks.
    if (stretch < 1) {
        node->setScaleX(node->getScaleX() * stretch);
    } else if (stretch > 1) {
        node->setScaleY(node->getScaleY() / stretch);
    }
}

float UIUtils::getDesignStretch() {
    const engine::Size design = getScreenDesignSize();
    const engine::Size frame = getScreenRealSize();
    // An empty size would lead to a division by zero; a stretch of 1 leaves nodes unchanged
    // instead.
    if (frame.isEmpty() || design.isEmpty()) {
        return 1;
    }
    return (design.width / design.height) / (frame.width / frame.height);
}

void UIUtils::adaptNode(engine::Node* root, std::string_view name) {
    if (auto* node = engine::findChild<engine::Node>(root, name)) {
        adaptNode(node);
    }
}

void UIUtils::adaptNodeToLeft(engine::Node* node) {
    adaptNode(node);
    // The scale is read after adaptNode, which may have changed it. A node 200 wide at a scale of
    // 0.75 gets its centre at 75, which puts its left side at 0.
    node->setPositionX(node->getContentSize().width / 2 * node->getScaleX());
}

void UIUtils::adaptNodeToBottom(engine::Node* node) {
    adaptNode(node);
    node->setPositionY(node->getContentSize().height / 2 * node->getScaleY());
}

engine::Size UIUtils::getScreenDesignSize() {
    return engine::Director::getInstance().getDesignSize();
}

engine::Size UIUtils::getScreenRealSize() {
    return engine::Director::getInstance().getFrameSize();
}

void UIUtils::addNodeFadeIn(engine::Node* parent, engine::Ref<engine::Node> child, float seconds) {
    if (child) {
        parent->addChild(child);
        nodeFadeIn(child, seconds);
    }
}

void UIUtils::nodeFadeIn(engine::Node* node, float seconds) {
    node->stopAllActions();
    node->setOpacity(0);
    node->run(engine::fadeIn(seconds));
}

void UIUtils::visibleNodeFadeIn(engine::Node* node, float seconds) {
    // This also cancels a fade-out that is still running, whose last step would hide the node
    // again.
    node->stopAllActions();
    node->setVisible(true);
    node->run(engine::fadeIn(seconds));
}

void UIUtils::invisibleNodeFadeOut(engine::Node* node, float seconds) {
    node->stopAllActions();
    // The node is hidden after the fade and stays with its parent, ready for visibleNodeFadeIn.
    node->run(engine::sequence(engine::fadeOut(seconds), engine::hide()), kFadeOutTag);
}

void UIUtils::removeNodeFadeOut(engine::Node* node, float seconds, std::function<void()> removed) {
    node->stopAllActions();
    engine::Ref<engine::Action> report = removed ? engine::call(std::move(removed)) : nullptr;
    // The report stands after the removal, so the callback runs once the node has left its parent.
    node->run(engine::sequence(engine::fadeOut(seconds), engine::removeSelf(), std::move(report)), kFadeOutTag);
}

bool UIUtils::isFadingOut(const engine::Node* node) {
    // The search climbs until a node carries the tag or there is no parent left. Null ends it with
    // false, so a null argument is allowed.
    return node && (node->getActionByTag(kFadeOutTag) || isFadingOut(node->getParent()));
}

void UIUtils::ImageViewLoadTextureFade(engine::ImageView* view, const std::string& picture,
                                       engine::PictureSource source, float seconds) {
    fadeThrough(view, ActionInstant_ImageView_LoadTexture::create(picture, source), seconds);
}

void UIUtils::TextBMFontSetStringFade(engine::Text* label, const std::string& text, float seconds) {
    fadeThrough(label, ActionInstant_TextBMFont_LoadTexture::create(text), seconds);
}

void UIUtils::enableOutline(engine::Text* text, engine::Color color, int width) {
    text->setOutline(color, static_cast<float>(width));
}

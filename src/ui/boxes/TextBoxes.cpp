/*
 * Builds the text-carrying boxes from their panels of the popup layout and fills them when shown.
 * An init method picks the panel and binds its buttons, and has to run before a show call, which
 * stores the callback, sets the content and then hands over to the base class's `show()`. The
 * common box also measures its text first, so that its scroll area fits.
 */
#include "ui/boxes/TextBoxes.h"

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"

void RLayerPopCommonMB::initForNotice(PopSize size) {
    initContent("popup_notice");
    chooseSize(size);
    initDescription();
    // The left and right getters stay null for a notice, and the center one for a choice.
    _center = bindButton("button_ok");
}

void RLayerPopCommonMB::initForChoice(PopSize size) {
    initContent("popup_choice");
    chooseSize(size);
    initDescription();
    _left = bindButton("button_yes");
    _right = bindButton("button_cancel");
}

// No size is chosen here, so the suffix stays empty and the names are looked up as written.
// Without `initDescription` there is no text widget either: a text passed to `show` is dropped,
// while the callback and the showing work as usual.
void RLayerPopCommonMB::initForInput() {
    initContent("popup_input");
    UIUtils::adaptNode(getContent(), "popup_back");
    _left = bindButton("button_yes");
    _right = bindButton("button_cancel");
    engine::child<engine::TextField>(getContent(), "input_back/input_text")->setHorizontalAlignment(Alignment::Center);
}

void RLayerPopCommonMB::initForHttpError() {
    initContent("popup_http");
    UIUtils::adaptNode(getContent(), "popup_back");
    initDescription();
    // These buttons are not kept, so the getters return null; the callback tells them apart by
    // tag.
    bindButton("button_retry");
    bindButton("button_quit");
}

void RLayerPopCommonMB::show(const std::string& text, StatusCallback callback, Alignment alignment) {
    setCallback(std::move(callback));
    makeRoomFor(text);
    setStringContent(text, alignment);
    show();
}

// Fits the scroll area to the text at the description's current font size, so `setFontSize`
// belongs before `show`. It expects the description in a container whose parent is the scroll
// view, and leaves any other panel as it is. `setStringContent` alone does not resize the area.
void RLayerPopCommonMB::makeRoomFor(const std::string& text) {
    engine::Text* description = getDescription();
    const engine::Node* container = description ? description->getParent() : nullptr;
    auto* view = container ? dynamic_cast<engine::ScrollView*>(container->getParent()) : nullptr;
    if (!view) {
        return;
    }
    engine::Size inner = view->getContentSize();
    // A throwaway label, wrapped at the view's width, yields the height that the text will need.
    const auto sample = engine::Label::create(text, kGameFont, description->getFontSize());
    sample->setMaxLineWidth(inner.width);
    // One font size is added as spare room at the end. In a view 200 high with font size 20, a
    // text 300 high gets an area of 320, while one of exactly 200 keeps 200.
    if (const float height = sample->getContentSize().height; height > inner.height) {
        inner.height = height + description->getFontSize();
    }
    // This also runs for a text that fits, which undoes the larger area and the scroll position of
    // an earlier long one.
    view->setInnerContainerSize(inner);
    view->scrollToTop();
    description->setContentSize(inner);
    description->setPosition(inner.width / 2, inner.height);
}

void RLayerPopConfirmMB::initForConfirm(PopSize size) {
    initContent("popup_confirm");
    chooseSize(size);
    initDescription();
    bindButton("button_yes");
    bindButton("button_no");
}

void RLayerPopConfirmMB::show(const std::string& text, StatusCallback callback, Alignment alignment) {
    setCallback(std::move(callback));
    setStringContent(text, alignment);
    show();
}

bool RLayerPopRewardMB::init() {
    initContent("popup_gongxi_1");
    UIUtils::adaptNode(getContent(), "popup_back");
    initDescription();
    bindButton("button_ok");
    return true;
}

void RLayerPopRewardMB::show(const std::string& texture, const std::string& text, StatusCallback callback,
                             Alignment alignment) {
    setCallback(std::move(callback));
    // Through the virtual setters, this fills the picture first and then the text.
    setContent(texture, text, alignment);
    show();
}

void RLayerPopRewardMB::setTextureContent(const std::string& texture) {
    engine::child<engine::ImageView>(getContent(), "item_pic")->loadTexture(texture);
}

void RLayerPopRewardMB::setContent(const std::string& texture, const std::string& text, Alignment alignment) {
    setTextureContent(texture);
    setStringContent(text, alignment);
}

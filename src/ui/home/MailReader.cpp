/*
 * Lays out one reading at a time in a popup that is reused: each show replaces the texts, the
 * scroll height and the receive action of the reading before, then makes the popup visible.
 */
#include "ui/home/MailReader.h"

#include <algorithm>

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"

namespace {

constexpr float kLeastTextHeight = 200;

}  // namespace

engine::Ref<MailReader> MailReader::create() {
    return engine::makeInitialised<MailReader>();
}

bool MailReader::init() {
    initLayout("user_home/mail_info.csb", "panel_mail_info");
    onSilentTap(widget("panel_mail_info/button_close"), [this] { hide(); });
    hide();
    return true;
}

void MailReader::show(const std::string& title, const std::string& content, std::function<void()> receive) {
    widget<engine::Text>("panel_mail_info/text_title")->setString(withLineBreaks(title));

    auto* view = widget<engine::ScrollView>("scrollview_context");
    auto* text = engine::child<engine::Text>(view, "text_context");
    const float width = text->getContentSize().width;
    // Height 0 lets the text wrap at its fixed width and grow, so that its full height can be
    // measured. A text 120 high still gets 200, one of 900 keeps 900.
    text->setContentSize({width, 0});
    text->setString(withLineBreaks(content));
    const float height = std::max(text->getTextSize().height, kLeastTextHeight);
    text->setContentSize({width, height});
    view->setInnerContainerSize({width, height});
    text->setPosition(width / 2, view->getInnerContainerSize().height);
    view->scrollToTop();

    engine::Widget* button = widget("panel_mail_info/button_receive");
    // The test comes before the move below, after which receive no longer tells whether there was
    // an action.
    button->setVisible(receive != nullptr);
    onSilentTap(button, std::move(receive));
    setVisible(true);
}

void MailReader::hide() {
    setVisible(false);
}

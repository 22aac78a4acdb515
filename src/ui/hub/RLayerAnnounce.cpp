/*
 * Builds one button and one HTML page per tab, and shows a single page at a time. The pages are
 * filled once from the mail cache when the panel is made, and `toggleView` then only swaps button
 * pictures and page visibility. `showAnnounce` narrows the finished panel to one tab and replaces
 * that page's text.
 */
#include "ui/hub/RLayerAnnounce.h"

#include "core/RGame.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/HtmlView.h"
#include "net/stores/GameCache.h"
#include "net/stores/MailCache.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"

namespace {

struct TabNames {
    const char* button;
    /// Of the selected button; an "x" after it makes that of the others.
    const char* pictureBase;
};

constexpr std::array<TabNames, 3> kTabNames = {{
    {"activitybtn", "announce/hdgg"},
    {"updatebtn", "announce/gxgg"},
    {"maintainbtn", "announce/whgg"},
}};
constexpr int kTabCount = kTabNames.size();
constexpr float kFontSize = 24;
constexpr engine::Color kHeadingColor{59, 58, 140};

}  // namespace

engine::Ref<RLayerAnnounce> RLayerAnnounce::create() {
    return engine::makeInitialised<RLayerAnnounce>();
}

bool RLayerAnnounce::init() {
    // The order matters: `toggleView` uses the button and the page of each tab, so both must exist
    // before it runs.
    initUI();
    initWebView();
    toggleView(AnnounceViewType_Activity);
    return true;
}

void RLayerAnnounce::initUI() {
    initLayout("announce/announce.csb", "layout/bg");
    for (int type = 0; type < kTabCount; ++type) {
        _tabs[type].button = widget<engine::Button>(kTabNames[type].button);
        onSilentTap(_tabs[type].button, [this, type] { toggleView(static_cast<AnnounceViewType>(type)); });
    }
    // Kept because `showAnnounce` moves whichever tab it shows to this place.
    _firstTabPosition = _tabs.front().button->getPosition();
    onSilentTap(widget("closebtn"), [this] { close(Closing::RemoveAtOnce); });
}

void RLayerAnnounce::initWebView() {
    engine::Widget* area = widget("show/content");
    MailCache* store = RGame::getInstance()->getGameCache()->getMailCache();
    for (int type = 0; type < kTabCount; ++type) {
        const auto page =
            engine::HtmlView::create(area->getContentSize(), {kGameFont, kFontSize, kInkColor, kHeadingColor});
        page->setName("page");
        area->addChild(page);
        // A type without an announcement keeps an empty page, so its tab still works.
        if (const model::Announcement* announcement = store->getAnnouncementByType(type)) {
            page->loadHtml(announcement->getContent());
        }
        _tabs[type].page = page;
    }
}

void RLayerAnnounce::toggleView(AnnounceViewType view) {
    for (int type = 0; type < kTabCount; ++type) {
        // With view 0, tab 0 gets "announce/hdgg.png" and tab 1 gets "announce/gxggx.png".
        const std::string picture = kTabNames[type].pictureBase + std::string(type == view ? ".png" : "x.png");
        _tabs[type].button->loadTextures(picture, picture, picture);
        _tabs[type].page->setVisible(type == view);
    }
}

void RLayerAnnounce::showAnnounce(const std::string& text, AnnounceViewType view) {
    // The value indexes `_tabs` below, so it is brought into range first: 3 or -1 becomes 0.
    const AnnounceViewType shown = view >= 0 && view < kTabCount ? view : AnnounceViewType_Activity;
    toggleView(shown);
    for (int type = 0; type < kTabCount; ++type) {
        _tabs[type].button->setVisible(type == shown);
        _tabs[type].button->setEnabled(false);
    }
    _tabs[shown].button->setPosition(_firstTabPosition);
    _tabs[shown].page->loadHtml(text);
}

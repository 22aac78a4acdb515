/*
 * Lays collection entries out on cloned pages of a page view. `fillCollectionPages` cuts the list
 * into pages, each slot gets its number as tag, and `refreshItem` draws an entry into it by
 * looking up child widgets whose names end in that number. The tag therefore has to be set before
 * an item is drawn, and has to stay unchanged for later refreshes.
 */
#include "ui/cards/CollectionPages.h"

#include <span>

#include "core/util/Tools.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "scenes/helpers/Carousel.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"

using engine::child;

namespace {

constexpr int kItemsPerPage = 6;
constexpr float kItemPictureScale = 0.8F;
constexpr float kSongPictureScale = 0.4F;
constexpr float kQualityScale = 0.5F;
/// In characters of three bytes.
constexpr int kSongNameLength = 4;

void setItemData(engine::Widget* item, TOGGLEVIEW kind, const Collectible& entry,
                 const MissingItemHandler& onMissingTapped) {
    if (!entry.owned && kind != TOGGLEVIEW_Musics) {
        // The closure holds a copy of the entry, so the caller's list may go away, and the handler
        // sees the entry as it was when the page was filled. Songs get no handler at all.
        onTap(item, [onMissingTapped, entry, item] { onMissingTapped(entry, item); });
    }
    refreshItem(item, kind, entry);
}

/// Items beyond the entries are hidden.
void setPanelData(engine::Widget* page, TOGGLEVIEW kind, std::span<const Collectible> entries,
                  const MissingItemHandler& onMissingTapped) {
    for (int slot = 0; slot < kItemsPerPage; ++slot) {
        engine::Widget* item = child(page, "uc_pageitem" + std::to_string(slot + 1));
        item->setTag(slot + 1);
        // The span may reach past this page, as it runs to the end of the list; the slot count is
        // what limits the page to six.
        item->setVisible(slot < std::ssize(entries));
        if (item->isVisible()) {
            setItemData(item, kind, entries[slot], onMissingTapped);
        }
    }
}

engine::Widget* addPanel(engine::PageView& view, const engine::Widget& pageTemplate) {
    const auto page = engine::cloneOf(pageTemplate);
    view.addPage(page);
    // The view holds the page from here on, which keeps the returned pointer valid after the local
    // reference ends.
    return page;
}

}  // namespace

void fillCollectionPages(engine::PageView& view, const engine::Widget& pageTemplate, TOGGLEVIEW kind,
                         const std::vector<Collectible>& entries, const MissingItemHandler& onMissingTapped) {
    view.removeAllPages();
    // For 14 entries, `first` takes the values 0, 6 and 12. The third page gets a span of two,
    // shows two items and hides four. An empty list gives no pages, just the end marker.
    for (std::size_t first = 0; first < entries.size(); first += kItemsPerPage) {
        setPanelData(addPanel(view, pageTemplate), kind, std::span(entries).subspan(first), onMissingTapped);
    }
    addEndMarker(view);
}

// Can be called again once the player has gained the entry: pass it with `owned` set, and the lock
// and the gray go, and touches stop, so the handler bound at filling no longer fires. It binds
// nothing itself.
void refreshItem(engine::Widget* item, TOGGLEVIEW kind, const Collectible& entry) {
    const std::string number = std::to_string(item->getTag());
    const bool isSong = kind == TOGGLEVIEW_Musics;
    item->setTouchEnabled(!entry.owned && !isSong);
    child(item, "uc_locked" + number)->setVisible(!entry.owned);

    auto* picture = child<engine::ImageView>(item, "uc_itemimg" + number);
    picture->loadTexture(entry.picture);
    picture->setScale(isSong ? kSongPictureScale : kItemPictureScale);
    CommonUIHelper::graySprite(picture, !entry.owned);

    auto* name = child<engine::Text>(item, "uc_itemtxt" + number);
    name->setVisible(isSong && entry.owned);
    // The text is set even while hidden; for other kinds the name is empty.
    name->setString(Tools::subStringEndWithEllipsis(entry.name, kSongNameLength));

    auto* quality = child<engine::ImageView>(item, "uc_itemlvl" + number);
    quality->setScale(kQualityScale);
    quality->setVisible(!isSong && entry.owned);
    // The quality frame is looked up just for owned items that are not songs, as song entries
    // carry no quality. The atlas has to be added before a frame from it is loaded.
    if (quality->isVisible()) {
        addEvaluationAtlas();
        quality->loadTexture(qualityFrame(entry.quality));
    }
}

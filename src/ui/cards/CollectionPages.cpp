#include "ui/cards/CollectionPages.h"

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
        onTap(item, [onMissingTapped, entry, item] { onMissingTapped(entry, item); });
    }
    refreshItem(item, kind, entry);
}

}  // namespace

void fillCollectionPages(engine::PageView& view, const engine::Widget& pageTemplate, TOGGLEVIEW kind,
                         const std::vector<Collectible>& entries, const MissingItemHandler& onMissingTapped) {
    view.removeAllPages();
    for (auto entry = entries.begin(); entry != entries.end();) {
        const auto page = engine::cloneOf(pageTemplate);
        for (int number = 1; number <= kItemsPerPage; ++number) {
            engine::Widget* item = child(page, "uc_pageitem" + std::to_string(number));
            item->setTag(number);
            item->setVisible(entry != entries.end());
            if (entry != entries.end()) {
                setItemData(item, kind, *entry++, onMissingTapped);
            }
        }
        view.addPage(page);
    }
    addEndMarker(view);
}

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
    name->setString(Tools::subStringEndWithEllipsis(entry.name, kSongNameLength));

    auto* quality = child<engine::ImageView>(item, "uc_itemlvl" + number);
    quality->setScale(kQualityScale);
    quality->setVisible(!isSong && entry.owned);
    if (quality->isVisible()) {
        addEvaluationAtlas();
        quality->loadTexture(qualityFrame(entry.quality));
    }
}

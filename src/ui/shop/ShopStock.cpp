/*
 * Builds the list of items behind a shop page and picks the frames for their marks and currency.
 * stockOf goes through the goods of one type, and takeProduct sends each to the catalogue that
 * knows its product. The take functions complete the item from that record or report false, which
 * drops the goods from the list. They rely on item.goods being set beforehand.
 */
#include "ui/shop/ShopStock.h"

#include <algorithm>
#include <array>

#include "core/util/StrTool.h"
#include "model/Pricing.h"
#include "net/stores/AlbumCache.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/GiftBagCache.h"
#include "net/stores/GoodsCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/MusicCache.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Texts.h"
#include "ui/cards/ItemDescription.h"
#include "ui/rules/Ownership.h"

namespace {

constexpr std::string_view kRareQuality = "S";
constexpr std::array kDifficultyTexts = {
    MultiLanguage::EDescriptionType_SchemeEasy, MultiLanguage::EDescriptionType_SchemeMedium,
    MultiLanguage::EDescriptionType_SchemeHard, MultiLanguage::EDescriptionType_SchemeMaster};

/// These fill in what the product says of itself, and are false when there is no product.
template <class Product>
bool takeName(ShopItem& item, const Product* product) {
    // A record without an id counts as no product, just like null. The item is then left unfilled.
    if (product == nullptr || !product->hasId()) {
        return false;
    }
    // The callers build on these values: pictures come from the tag, and charts, head images and
    // equipment replace the description afterwards.
    item.name = item.caption = product->getName();
    item.tag = product->getTag();
    item.description = product->getDescription();
    return true;
}

bool takeAlbum(ShopItem& item, const model::Album* album) {
    if (!takeName(item, album)) {
        return false;
    }
    item.picture = documentPath("shop/" + item.tag + ".png");
    return true;
}

bool takePack(ShopItem& item, const model::Giftbag* pack) {
    if (!takeName(item, pack)) {
        return false;
    }
    item.picture = "shop/" + item.tag + ".png";
    return true;
}

bool takeChart(ShopItem& item, const model::Music* music) {
    if (!takeName(item, music)) {
        return false;
    }
    const std::vector<model::Scheme>& charts = music->getSchemes();
    // The position of the chart in its song's list decides its difficulty text: index 2 gives
    // SchemeHard. If the chart is not found, slot equals the size of the list, and the check below
    // turns that into an empty caption, as it does for a fifth chart.
    const auto slot = static_cast<std::size_t>(
        std::ranges::find(charts, item.goods.getProductId(), &model::Scheme::getId) - charts.begin());
    item.caption = slot < std::min(charts.size(), kDifficultyTexts.size()) ? describe(kDifficultyTexts[slot]) : "";
    // The name is still the song's, so a chart reads as the song, a hyphen and the difficulty.
    item.description = item.name + "-" + item.caption;
    item.picture = songPicture(item.tag);
    return true;
}

bool takeHeadImage(ShopItem& item, HeadImageCache& cache) {
    const model::HeadImage* headImage = store::find(*cache.getHeadImages(), item.goods.getProductId());
    if (!takeName(item, headImage)) {
        return false;
    }
    // The effect text holds "$" where a comma is to be shown.
    item.description = StrTool::replaceAll(effectAtQuality(*headImage, headImage->getQuality()), "$", ",");
    item.picture = headImagePicture(item.tag);
    // Quality alone is not enough here: the mark also needs the player to have at least one head
    // image. Equipment has no such condition.
    item.rare = headImage->getQuality() == kRareQuality && !cache.getUserHeadImages().empty();
    return true;
}

bool takeEquip(ShopItem& item, const model::Equip* equip) {
    if (!takeName(item, equip)) {
        return false;
    }
    item.description = equip->getProperty();
    item.picture = equipPicture(item.tag);
    item.rare = equip->getQuality() == kRareQuality;
    return true;
}

bool takeProduct(ShopItem& item, const GameCache& cache) {
    const int id = item.goods.getProductId();
    switch (item.goods.getType()) {
        case GoodsType_Album:
            return takeAlbum(item, store::find(*cache.getAlbumCache()->getAlbums(), id));
        case GoodsType_Scheme:
            return takeChart(item, cache.getMusicCache()->getMusicBySchemeId(id));
        case GoodsType_HeadImage:
            return takeHeadImage(item, *cache.getHeadImageCache());
        case GoodsType_Equip:
            return takeEquip(item, store::find(*cache.getEquipCache()->getEquipsAllInOneMap(), id));
        case GoodsType_GiftBag:
            return takePack(item, cache.getGiftBagCahce()->getGiftById(id));
        // Goods of a type without a catalogue here are left out of the stock.
        default:
            return false;
    }
}

}  // namespace

std::vector<ShopItem> stockOf(GoodsType page, const GameCache& cache) {
    std::vector<ShopItem> stock;
    for (const auto& [id, goods] : cache.getGoodsCache()->getGoodsByType(page)) {
        ShopItem item;
        item.goods = goods;
        // This is a snapshot. RShop::showAgain compares it with the caches later to see whether
        // the page has to be rebuilt.
        item.owned = ownsProductOf(goods, cache);
        if (takeProduct(item, cache)) {
            stock.push_back(std::move(item));
        }
    }
    if (page == GoodsType_GiftBag) {
        // The sorts are stable, so packs of equal price keep the order in which the goods cache
        // gave them.
        std::ranges::stable_sort(stock, {}, [](const ShopItem& item) { return item.goods.getPrice(); });
    } else {
        // False sorts before true: owned, new, owned, new becomes new, new, owned, owned, with the
        // order inside each group kept.
        std::ranges::stable_sort(stock, {}, &ShopItem::owned);
    }
    return stock;
}

std::string flagFrameOf(const ShopItem& item, bool hasMonthCard) {
    // The mark of rarity goes over the mark of ownership.
    if (item.rare) {
        return "shop/bxxd.png";
    }
    if (item.owned) {
        return "shop/yhd.png";
    }
    // The reduced mark needs both the month card and goods that can be discounted, and is reached
    // only by items neither rare nor owned.
    return hasMonthCard && model::isDiscountable(item.goods) ? "shop/dazhe.png" : "";
}

const char* currencyFrameOf(const model::Goods& goods) {
    // Any currency other than BrokenChart is shown with the gold frame.
    return goods.getCurrencyType() == CurrencyType_BrokenChart ? kBrokenChartFrame : kGoldFrame;
}

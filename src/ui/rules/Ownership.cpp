/*
 * Links goods and products in both directions: one function searches the catalogue for the goods
 * that sell a product, the other asks the store for that type of goods whether the player has the
 * product. A product id means something only together with its type, so both look at the two
 * together.
 */
#include "ui/rules/Ownership.h"

#include "model/Enums.h"
#include "net/stores/AlbumCache.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/GiftBagCache.h"
#include "net/stores/GoodsCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/MusicCache.h"

const model::Goods* goodsOf(int productId, GoodsType type, const GameCache& cache) {
    // Walks the whole catalogue, and the first match wins if several goods sell the product. The
    // result points into the cache, so it is good only as long as the entry stays there.
    for (const auto& [id, goods] : *cache.getGoodsCache()->getGoods()) {
        if (goods.hasId() && goods.getType() == type && goods.getProductId() == productId) {
            return &goods;
        }
    }
    return nullptr;
}

bool ownsProductOf(const model::Goods& goods, const GameCache& cache) {
    const int id = goods.getProductId();
    switch (goods.getType()) {
        case GoodsType_Album:
            return store::contains(*cache.getAlbumCache()->getUserAlbums(), id);
        case GoodsType_Scheme:
            // The mere presence of a score record marks the chart as owned, whatever its honour.
            return cache.getMusicCache()->getSchemeScoreByID(id) != nullptr;
        case GoodsType_HeadImage:
            return cache.getHeadImageCache()->getOwnedUserHeadImageById(id) != nullptr;
        case GoodsType_Equip:
            return cache.getEquipCache()->isUserEquip(id);
        case GoodsType_GiftBag:
            return store::contains(cache.getGiftBagCahce()->getUserHas(), id);
        default:
            return false;
    }
}

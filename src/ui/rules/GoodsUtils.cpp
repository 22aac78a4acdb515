/*
 * Applies a finished sale to the local stores: the product is granted, its notice raised, and the
 * price charged last. grant picks the store by the type of the goods and hands the notice back
 * instead of raising it, so it needs nothing but the cache. charge works on the user and the
 * statistics alone, and handleBuySuccess supplies both with the game's live objects. The balance
 * is not tested on the way, as the sale has already been made.
 */
#include "ui/rules/GoodsUtils.h"

#include "core/RGame.h"
#include "core/analytics/IAccountStatistics.h"
#include "model/Balances.h"
#include "model/Honour.h"
#include "model/Pricing.h"
#include "net/stores/AlbumCache.h"
#include "net/stores/Catalogue.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/GoodsCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/PropCache.h"

namespace {

void grantAlbum(int albumId, AlbumCache& albums, MusicCache& musics) {
    // The list is changed as a copy and handed back whole through the setter. The album is also
    // held by value, so the walk over its songs does not depend on the cache while they are
    // granted.
    std::vector<int> owned = *albums.getUserAlbums();
    store::addOnce(owned, albumId);
    albums.setUserAlbums(std::move(owned));
    const model::Album album = albums.getAlbumById(albumId);
    for (const int musicId : album.getMusics()) {
        musics.grantMusic(musicId);
    }
}

/// A song's first chart is playable at once, since no clear could ever open it, and each later one once the chart
/// before it has been cleared.
bool isPlayableWhenBought(int schemeId, MusicCache& musics) {
    // Follows the chart just before the wanted one in the song's order. With charts 11, 12 and 13
    // and a wanted 12, the first round stores 11 and the second looks up the score of 11.
    const model::Scheme* previous = nullptr;
    for (const model::Scheme& scheme : musics.getMusicBySchemeId(schemeId)->getSchemes()) {
        if (scheme.getId() != schemeId) {
            previous = &scheme;
        } else if (previous == nullptr) {
            return true;
        } else {
            const model::SchemeScore* score = musics.getSchemeScoreByID(previous->getId());
            // A missing score means that the chart before was never played, which keeps this one
            // locked.
            return score != nullptr && model::isCleared(score->getHonour());
        }
    }
    return false;
}

}  // namespace

void GoodsUtils::handleBuySuccess(int goodsId) {
    RGame& game = *RGame::getInstance();
    const model::Goods* goods = store::findFilled(*game.getGameCache()->getGoodsCache()->getGoods(), goodsId);
    if (goods == nullptr) {
        return;
    }
    if (const MsgManager::EMSG notice = grant(*goods, *game.getGameCache()); notice != MsgManager::EMSG_None) {
        game.getMsgManager()->receiveNotice(notice);
    }
    charge(*goods, game.getUserMutable(), game.getAccountStatistics());
}

MsgManager::EMSG GoodsUtils::grant(const model::Goods& goods, const GameCache& cache) {
    const int productId = goods.getProductId();
    switch (goods.getType()) {
        case GoodsType_Album:
            grantAlbum(productId, *cache.getAlbumCache(), *cache.getMusicCache());
            break;
        case GoodsType_Scheme:
            // Whether the chart is playable is worked out before grantScheme runs, so it rests on
            // the scores as they were before the grant.
            cache.getMusicCache()->grantScheme(productId, isPlayableWhenBought(productId, *cache.getMusicCache()));
            break;
        case GoodsType_HeadImage:
            cache.getHeadImageCache()->addUserHeadImageByID(productId);
            return MsgManager::EMSG_HeadImage;
        case GoodsType_Prop:
            cache.getPropCache()->addUserPropByID(productId, 1);
            break;
        case GoodsType_Equip:
            cache.getEquipCache()->addUserEquip(productId);
            // The adapted equipment type is used directly as a notice number, so the two
            // enumerations have to stay in step.
            return static_cast<MsgManager::EMSG>(
                EquipCache::adaptEquipType(cache.getEquipCache()->getEquipById(productId)->getType()));
        default:
            break;
    }
    return MsgManager::EMSG_None;
}

void GoodsUtils::charge(const model::Goods& goods, model::User& user, IAccountStatistics* statistics) {
    // Worked out once, so that the balance and the statistics get the same amount. Currencies
    // other than the two below are not charged.
    const int cost = model::chargedPrice(goods, user);
    const std::string id = std::to_string(goods.getId());
    if (goods.getCurrencyType() == CurrencyType_Gold) {
        // The cost is widened before the minus sign, so that even the lowest int can be negated
        // without overflow.
        model::addGold(user, -std::int64_t{cost});
        if (statistics != nullptr) {
            statistics->onUse("cost gold with good: " + id, cost);
        }
    } else if (goods.getCurrencyType() == CurrencyType_BrokenChart) {
        model::addBrokenChart(user, -std::int64_t{cost});
        if (statistics != nullptr) {
            statistics->onPurchase("buy good: " + id, 1, cost);
        }
    }
}

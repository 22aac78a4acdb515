/*
 * Adds up the modifiers of head images, equipment and props in three layers, each built on the one
 * before. The factors come from the caches and are folded into a fresh GameFactor. That sum has to
 * be a separate object, because ScoreKeeper counts its upgrades and revives down during a play and
 * would otherwise use up a cached factor.
 */
#include "play/modifiers/GameHelper.h"

#include "core/RGame.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/PropCache.h"

std::shared_ptr<GameFactor> GameHelper::getUserHeadImagesGameFactor(const model::User* user, const GameCache& cache) {
    HeadImageCache& headImages = *cache.getHeadImageCache();
    auto sum = std::make_shared<GameFactor>();
    for (const model::UserHeadImage& owned : user->getUserHeadImages()) {
        const int id = owned.getHeadImageId();
        sum->add(headImages.getHeadImageGameFactor(id, HeadImageCache::kBaseQuality));
        // The loop has already added this image at the base quality, so one worn at that quality
        // must not be added a second time.
        if (id == user->getCurrentHeadImage() && owned.getHeadImageQuality() != HeadImageCache::kBaseQuality) {
            sum->add(headImages.getHeadImageGameFactor(id, owned.getHeadImageQuality()));
        }
    }
    return sum;
}

std::shared_ptr<GameFactor> GameHelper::getUserHeadsAndEquipsGameFactor(const model::User* user,
                                                                        const GameCache& cache) {
    GameFactor worn;
    for (const int id : user->getCurrentEquip()) {
        worn.add(cache.getEquipCache()->getEquipGameFactor(id));
    }
    auto sum = getUserHeadImagesGameFactor(user, cache);
    sum->add(&worn);
    return sum;
}

std::shared_ptr<GameFactor> GameHelper::getPlayGameFactor(const model::User* user, const std::vector<int>& propIds,
                                                          const GameCache& cache) {
    auto sum = std::make_shared<GameFactor>();
    for (const int id : propIds) {
        sum->add(cache.getPropCache()->getPropGameFactor(id));
    }
    // The temporary shared_ptr lives until the end of this statement, so the raw pointer stays
    // valid while add() reads it.
    sum->add(getUserHeadsAndEquipsGameFactor(user, cache).get());
    return sum;
}

const GameCache& GameHelper::gameStores() {
    return *RGame::getInstance()->getGameCache();
}

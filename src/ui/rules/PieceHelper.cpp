/*
 * Looks through the player's stacks of pieces for something they can unlock or upgrade, and raises
 * one notice for equipment and one for head images. The two searches only ask the stores and take
 * what they need as arguments, while checkPieceNotice supplies the game's own cache and gold and
 * turns each answer into its notice.
 */
#include "ui/rules/PieceHelper.h"

#include <algorithm>

#include "core/MsgManager.h"
#include "core/RGame.h"
#include "net/stores/Catalogue.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/PieceCache.h"

namespace {

// Returns the map by value, so a loop can run over the result directly. Its keys are used below as
// ids of equipment or head images.
IdMap<model::Piece> piecesOf(PieceCache::PieceType type, const GameCache& cache) {
    IdMap<model::Piece> pieces;
    cache.getPieceCache()->getPiecesByType(type, &pieces);
    return pieces;
}

// A need of 0 or less never counts as met, so an entry without a real need is not taken for a free
// one. With a need of 30, 29 pieces fail and 30 pass.
bool unlocks(const model::Piece& stack, int needed) {
    return needed > 0 && stack.getPieceNumber() >= needed;
}

}  // namespace

void PieceHelper::checkPieceNotice() {
    RGame& game = *RGame::getInstance();
    if (canUnlockEquip(*game.getGameCache())) {
        game.getMsgManager()->receiveNotice(MsgManager::EMSG_EquipPiece);
    }
    if (canUnlockOrUpgradeHeadImage(*game.getGameCache(), game.getUser().getGold())) {
        game.getMsgManager()->receiveNotice(MsgManager::EMSG_HeadImagePiece);
    }
}

bool PieceHelper::canUnlockEquip(const GameCache& cache) {
    EquipCache& equips = *cache.getEquipCache();
    const IdMap<model::Piece> pieces = piecesOf(PieceCache::PieceType_Equip, cache);
    return std::any_of(pieces.begin(), pieces.end(), [&](const auto& entry) {
        const model::Equip* equip = store::findFilled(*equips.getEquipsAllInOneMap(), entry.first);
        // The null test has to stay first, because the rest reads the entry. Pieces of equipment
        // that the player already owns are worth no notice.
        return equip != nullptr && unlocks(entry.second, equip->getUnlock()) && !equips.isUserEquip(entry.first);
    });
}

bool PieceHelper::canUnlockOrUpgradeHeadImage(const GameCache& cache, int gold) {
    HeadImageCache& headImages = *cache.getHeadImageCache();
    for (const auto& [id, stack] : piecesOf(PieceCache::PieceType_HeadImage, cache)) {
        const model::HeadImage* headImage = store::findFilled(*headImages.getHeadImages(), id);
        if (headImage == nullptr) {
            return false;
        }
        const model::UserHeadImage* owned = headImages.getOwnedUserHeadImageById(id);
        // Ownership decides the question: a head image not yet owned needs only enough pieces,
        // while for an owned one its quality, the pieces and the gold are weighed together.
        if (owned == nullptr
                ? unlocks(stack, headImage->getLevels().getUnlock())
                : headImages.isHeadImageCanUpgrade(id, owned->getHeadImageQuality(), stack.getPieceNumber(), gold)) {
            return true;
        }
    }
    return false;
}

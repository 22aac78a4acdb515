/*
 * Runs the head image tab, where an item can be unlocked and then raised in quality step by step.
 * setPieceCustomData gives each entry its quality and next price, and faceOf, canTakeStep and the
 * tap handlers decide from these. A tap leads to an offer, an accepted offer to a request, and its
 * completion to doUnlock or doUpgrade, which show the card and refresh the entry. A step is paid
 * by its regular price or, for owned items, by a single price in `brokenChart`.
 */
#include "ui/home/pieces/RLayerUHHeadImages.h"

#include "core/RGame.h"
#include "core/sound/SoundEffectHelper.h"
#include "net/client/RemoterServers.h"
#include "net/stores/Catalogue.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Texts.h"
#include "ui/cards/ItemDescription.h"
#include "ui/home/pieces/PieceOffers.h"
#include "ui/home/pieces/PieceRequests.h"
#include "ui/home/pieces/RLayerUHCompose.h"

using engine::whileAlive;

namespace {

constexpr float kListShiftX = 100;
// Nothing leads on from this quality, so buyItem and upgradeItem ignore such entries, locked ones
// included.
constexpr std::string_view kTopQuality = "S";

HeadImageCache& headImageStore() {
    return *RGame::getInstance()->getGameCache()->getHeadImageCache();
}

const model::User& player() {
    return RGame::getInstance()->getUser();
}

/// Empty for a head image that the player does not own.
std::string getOwnedHeadImageQualityById(int id) {
    const model::UserHeadImage* owned = headImageStore().getOwnedUserHeadImageById(id);
    return owned != nullptr ? owned->getHeadImageQuality() : std::string();
}

}  // namespace

engine::Ref<RLayerUHHeadImages> RLayerUHHeadImages::create() {
    return engine::makeInitialised<RLayerUHHeadImages>();
}

RLayerUHHeadImages::RLayerUHHeadImages()
    : RLayerUHPieces(
          {PieceCache::PieceType_HeadImage, GoodsType_HeadImage, MsgManager::EMSG_HeadImagePiece, "chip_top_"}) {}

bool RLayerUHHeadImages::init() {
    initPieceListView(kListShiftX, 0);
    initUI();
    // orderItems returns early when the filter equals _qualityFilter, so this first fill relies on
    // that field starting with a different value.
    orderItems(PieceSelectedQualityEnum_All);
    return true;
}

void RLayerUHHeadImages::initUI() {
    engine::Widget* topBar = addPanel("user_home/headimage.csb", "chip_top", {"chip_top"});
    dockBar(topBar, kTopLine);
    initFilterBar(topBar);
}

std::vector<int> RLayerUHHeadImages::ownedIds() const {
    std::vector<int> ids;
    for (const model::UserHeadImage& owned : headImageStore().getUserHeadImages()) {
        ids.push_back(owned.getHeadImageId());
    }
    return ids;
}

// Expects the id and `unlocked` to be set. An owned image takes its quality from the user's
// record, a locked one from the catalogue.
bool RLayerUHHeadImages::setPieceCustomData(PieceCustom& entry) const {
    const model::HeadImage* headImage = store::findFilled(*headImageStore().getHeadImages(), entry.id());
    if (headImage == nullptr) {
        return false;
    }
    if (entry.unlocked) {
        // Must be set before the cost, because the quality is the key that finds the next step. If
        // no step matches, the price is all 0.
        entry.quality = getOwnedHeadImageQualityById(entry.id());
        entry.cost =
            getCostAndCostType(getUnlockAndUpgradInfoByQuality(headImage->getLevels().getUpdate(), entry.quality));
    } else {
        entry.quality = headImage->getQuality();
        entry.cost = unlockCost(headImage->getLevels().getUnlock());
    }
    return true;
}

RLayerUHPieces::Face RLayerUHHeadImages::faceOf(const PieceCustom& entry) const {
    const model::HeadImage& headImage = *headImageStore().getHeadImageById(entry.id());
    const bool isFull = arePiecesSpare(entry);
    // An unlock price of 0 or less means that the image is not collected through pieces; a fully
    // upgraded one needs no more of them.
    const bool collectsPieces = headImage.getLevels().getUnlock() > 0 && !isFull;
    // An owned image below full level with no unlock price but a payable next step shows its
    // progress without the piece plate. The buy and upgrade buttons exclude each other through
    // `unlocked`.
    return {
        .picture = headImagePicture(headImage.getTag()),
        .name = headImage.getName(),
        .effect = fillPlaceholders(effectAtQuality(headImage, entry.quality), {{"$N", "\n"}, {"$Q", "\n"}, {"$", ""}}),
        .raisesEffect = !collectsPieces,
        .showsProgress = collectsPieces || (hasPieceStep(entry) && !isFull),
        .showsPiecePlate = collectsPieces,
        .showsBuy = collectsPieces && !entry.unlocked,
        .showsUpgrade = entry.cost.oneKeyCost > 0 && entry.unlocked && !isFull};
}

int RLayerUHHeadImages::wornItemId() const {
    return player().getCurrentHeadImage();
}

bool RLayerUHHeadImages::canTakeStep(const PieceCustom& entry) const {
    // An upgrade may also cost gold, so the store is given the balance as well; an unlock is
    // priced in pieces alone.
    return entry.unlocked
               ? headImageStore().isHeadImageCanUpgrade(entry.id(), entry.quality, entry.held(), player().getGold())
               : hasPieceStep(entry) && entry.held() >= entry.cost.pieceCost;
}

// Pieces have no further use once the image has reached its full level.
bool RLayerUHHeadImages::arePiecesSpare(const PieceCustom& entry) const {
    return headImageStore().isUserHeadImageFullLevel(entry.id());
}

void RLayerUHHeadImages::orderItems(PieceSelectedQualityEnum filter) {
    // Choosing the current filter again does nothing, not even play the sound.
    if (filter == _qualityFilter) {
        return;
    }
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    _qualityFilter = filter;
    markFilter(filter);
    sortPieceData(filter);
}

void RLayerUHHeadImages::changeUserItem(int id) {
    RGame& game = *RGame::getInstance();
    // Unlike worn equipment, the record changes only when the reply arrives. The handler captures
    // the game and the id but not the tab, so it still works after the tab is gone.
    game.getRemoteServers()->changeUserHeadImage(id, [&game, id](int) {
        game.getUserMutable().setCurrentHeadImage(id);
        game.updateUserInfoDisplay();
    });
}

void RLayerUHHeadImages::buyItem(const PieceCustom& entry) {
    if (entry.quality == kTopQuality) {
        return;
    }
    // Pieces are preferred when the step is within reach. Otherwise an owned image is offered for
    // its one-key price, and a locked one for purchase.
    if (canTakeStep(entry)) {
        upgradeItem(entry);
    } else if (entry.unlocked) {
        // No values are passed here, so "$Chart" is left for offerForBrokenCharts to fill in with
        // the price.
        const std::string question = describe(MultiLanguage::EDescriptionType_UpgradePortraitByChart);
        present(offerForBrokenCharts(question, entry.cost.oneKeyCost, player()),
                whileAlive(this, [this, entry] { sendUpgrade(entry, true); }));
    } else {
        offerPurchase(entry, MultiLanguage::EDescriptionType_UnlockPortraitByChart);
    }
}

void RLayerUHHeadImages::upgradeItem(const PieceCustom& entry) {
    if (entry.quality == kTopQuality || !hasPieceStep(entry)) {
        return;
    }
    // One callback serves both cases; the copied entry still tells whether the image was owned
    // when the question was asked.
    present(offerHeadImageStep(entry, player()), whileAlive(this, [this, entry] {
                if (entry.unlocked) {
                    sendUpgrade(entry, false);
                } else {
                    sendUnlock(entry);
                }
            }));
}

void RLayerUHHeadImages::doUnlock(const PieceCustom& entry) {
    showComposeLayer(RLayerUHCompose::create(entry, true));
    pieceDataUpdate(entry.id());
}

void RLayerUHHeadImages::sendUpgrade(const PieceCustom& entry, bool oneKey) {
    // Only the view's part is bound to the tab's lifetime; upgradeHeadImage books the payment and
    // the new quality on its own.
    upgradeHeadImage(entry, oneKey, whileAlive(this, [this, entry] { doUpgrade(entry); }));
}

void RLayerUHHeadImages::doUpgrade(const PieceCustom& entry) {
    // The entry still holds the old quality, from which the card works out the new one. Refreshing
    // the list entry comes after.
    showComposeLayer(RLayerUHCompose::create(entry, false));
    pieceDataUpdate(entry.id());
}

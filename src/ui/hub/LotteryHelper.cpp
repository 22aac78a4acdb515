/*
 * Compares what a draw showed with what was granted, prize by prize, and works out which prizes
 * reach the player in another form. handleLottery edits the result, so it belongs before
 * addLotteryAward, which applies it; the other way round, useless pieces would be applied with
 * their full count. describeConversion puts one recorded pair into words.
 */
#include "ui/hub/LotteryHelper.h"

#include <algorithm>

#include "core/RGame.h"
#include "model/RewardRecords.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/PieceCache.h"
#include "scenes/helpers/Texts.h"
#include "ui/hub/AwardFace.h"

namespace {

/// The search ends at the first piece of a head image.
bool holdsUselessPiece(const model::Award& award, const GameCache& cache) {
    for (const model::Piece& piece : award.getPieces()) {
        if (piece.getPieceType() == PieceCache::PieceType_HeadImage) {
            return cache.getHeadImageCache()->isUserHeadImageFullLevel(piece.getPieceId());
        }
        // Owning the equipment makes its pieces useless. Pieces of equipment that is not yet owned
        // let the search go on to the next stack.
        if (piece.getPieceType() == PieceCache::PieceType_Equip &&
            cache.getEquipCache()->isUserEquip(piece.getPieceId())) {
            return true;
        }
    }
    return false;
}

bool holdsFullHeadImage(const model::Award& award, const GameCache& cache) {
    return std::ranges::any_of(award.getHeadImages(),
                               [&](int id) { return cache.getHeadImageCache()->isUserHeadImageFullLevel(id); });
}

/// The player's pieces of the award's equipment, which has no more need of them; null when there are none.
const model::Piece* piecesMadeSpare(const model::Award& award, const GameCache& cache) {
    return award.getEquips().empty()
               ? nullptr
               : cache.getPieceCache()->getPieceByTypeAndId(PieceCache::PieceType_Equip, award.getEquips().front());
}

// The award must hold at least one stack, which the callers check first.
std::string describePieces(const model::Award& award) {
    return std::to_string(award.getPieces().front().getPieceNumber()) +
           describe(MultiLanguage::EDescriptionType_LotteryPieceDescribe);
}

}  // namespace

void LotteryHelper::handleLottery(model::LotteryAward& result, std::vector<model::Award>& pairs,
                                  std::vector<model::Piece>& pieces, const GameCache& cache) {
    if (result.getShow().size() != result.getUpdate().size()) {
        return;
    }
    for (std::size_t index = 0; index < result.getShow().size(); ++index) {
        const model::Award& shown = result.getShow()[index];
        // A copy, so the gold set below appears in the pair but not in the result.
        model::Award granted = result.getUpdate()[index];
        const bool isAsDrawn = shown == granted;
        if (const model::Piece* spare = isAsDrawn ? piecesMadeSpare(shown, cache) : nullptr) {
            pieces.push_back(*spare);
        }
        // Two ways lead to gold: pieces drawn as such that are useless, or a drawn head image
        // already at full level that was granted as pieces.
        const bool converts = !granted.getPieces().empty() &&
                              (isAsDrawn ? holdsUselessPiece(shown, cache) : holdsFullHeadImage(shown, cache));
        if (converts) {
            model::Piece& kept = result.getUpdateMutable()[index].getPiecesMutable().front();
            // The count is read before it is set to 0: 3 pieces give 3 * 20 = 60 gold. The result
            // and the stack added to the list both carry 0 afterwards.
            granted.setGold(kept.getPieceNumber() * kPiecePrice);
            pieces.push_back(kept.setPieceNumber(0));
        }
        // A swap without gold is recorded too, such as a head image granted as pieces that are
        // still of use. Shown and granted stand next to each other, so readers must step through
        // the list by two.
        if (converts || !isAsDrawn) {
            pairs.push_back(shown);
            pairs.push_back(granted);
        }
    }
}

void LotteryHelper::addLotteryAward(const model::LotteryAward& result) {
    for (const model::Award& award : result.getUpdate()) {
        RGame::getInstance()->getUserGameAward(award);
    }
}

std::string LotteryHelper::describeConversion(const model::Award& shown, const model::Award& granted,
                                              const GameCache& cache) {
    const std::string turnedInto = describe(MultiLanguage::EDescriptionType_LotteryConvert);
    std::string text;
    if (!shown.getEquips().empty()) {
        text = cache.getEquipCache()->getEquipById(shown.getEquips().front())->getName();
    } else if (!shown.getPieces().empty()) {
        text = describePieces(shown);
    } else if (!shown.getHeadImages().empty()) {
        text = cache.getHeadImageCache()->getHeadImageById(shown.getHeadImages().back())->getName();
        if (!granted.getPieces().empty()) {
            text += turnedInto + describePieces(granted);
        }
    }
    // Adds to the text so far, so a head image that became pieces and then gold is told as one
    // chain.
    if (granted.getGold() > 0) {
        text += turnedInto + amountWithUnit(granted.getGold(), MultiLanguage::EDescriptionType_Gold);
    }
    return text;
}

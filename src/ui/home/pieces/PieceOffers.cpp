/*
 * Compares an entry's price with what the user holds and yields the text to show plus the action
 * that a yes stands for. The parts are checked one by one, and the first that falls short decides
 * the answer; TakeStep comes only after all checks pass. Nothing is charged or sent here.
 */
#include "ui/home/pieces/PieceOffers.h"

#include "model/UserRecords.h"
#include "scenes/helpers/Texts.h"
#include "ui/home/pieces/PieceCustom.h"

namespace {

using OnYes = PieceOffer::OnYes;

std::string describeCost(MultiLanguage::EDescriptionType text, const PieceCostData& cost) {
    return describe(text, {{"$Piece", cost.pieceCost}, {"$Gold", cost.goldCost}, {"$Chart", cost.brokenChartCost}});
}

// A price of 0 or less is never lacking. Holding exactly the price is enough: 10 held against 10
// passes, 9 does not.
bool lacks(int held, int price) {
    return price > 0 && held < price;
}

std::string headImageQuestion(const PieceCustom& entry) {
    const PieceCostData& cost = entry.cost;
    const std::string withGold =
        describeCost(entry.unlocked ? MultiLanguage::EDescriptionType_UpgradePortraitByPieceAndGold
                                    : MultiLanguage::EDescriptionType_UnlockPortraitByPieceAndGold,
                     cost);
    const std::string withBrokenCharts =
        describeCost(MultiLanguage::EDescriptionType_UnlockPortraitByPieceAndChart, cost);
    // Pieces are masked out, so only the other parts choose the text. A costType of 3 (pieces and
    // gold) becomes 2 and gives the gold text; 7 becomes 6 and gives both texts on separate lines;
    // 1 becomes 0 and falls to the default.
    switch (cost.costType & ~PieceCostData::Pieces) {
        case PieceCostData::Gold:
            return withGold;
        case PieceCostData::BrokenCharts:
            return withBrokenCharts;
        case PieceCostData::Gold | PieceCostData::BrokenCharts:
            return withGold + "\n" + withBrokenCharts;
        default:
            return describeCost(entry.unlocked ? MultiLanguage::EDescriptionType_UpgradePortraitOnlyByPiece
                                               : MultiLanguage::EDescriptionType_UnlockPortraitOnlyByPiece,
                                cost);
    }
}

}  // namespace

PieceOffer offerEquipUnlock(const PieceCustom& entry, const model::User& user) {
    const PieceCostData& cost = entry.cost;
    // Gold is checked before pieces, so a player short of both is offered gold first.
    if (lacks(user.getGold(), cost.goldCost)) {
        return {describeCost(MultiLanguage::EDescriptionType_GoldNotEnough, cost), OnYes::TopUpGold};
    }
    if (lacks(entry.held(), cost.pieceCost)) {
        // onYes keeps its default, Nothing: there is no top-up for pieces.
        return {describe(MultiLanguage::EDescriptionType_NotEnoughPiece)};
    }
    return {describeCost(cost.goldCost > 0 ? MultiLanguage::EDescriptionType_UnlockEquipByPieceAndGold
                                           : MultiLanguage::EDescriptionType_UnlockEquipOnlyByPiece,
                         cost),
            OnYes::TakeStep};
}

PieceOffer offerHeadImageStep(const PieceCustom& entry, const model::User& user) {
    const PieceCostData& cost = entry.cost;
    // Pieces come first here, unlike for equipment: while they are short, the player is not asked
    // to top up gold or `brokenChart` that would not yet complete the step.
    if (lacks(entry.held(), cost.pieceCost)) {
        return {describe(MultiLanguage::EDescriptionType_NotEnoughPiece)};
    }
    if (lacks(user.getGold(), cost.goldCost)) {
        return {describeCost(MultiLanguage::EDescriptionType_HeadImageGoldNotEnough, cost), OnYes::TopUpGold};
    }
    if (lacks(user.getBrokenChart(), cost.brokenChartCost)) {
        return {describe(MultiLanguage::EDescriptionType_BrokenChartNotEnough), OnYes::TopUpBrokenCharts};
    }
    return {headImageQuestion(entry), OnYes::TakeStep};
}

PieceOffer offerForBrokenCharts(const std::string& question, int price, const model::User& user) {
    // The price is the argument and not entry.cost, so the caller decides which price applies.
    if (lacks(user.getBrokenChart(), price)) {
        return {describe(MultiLanguage::EDescriptionType_HeadImageBrokenChartNotEnough, {{"$Chart", price}}),
                OnYes::TopUpBrokenCharts};
    }
    return {fillPlaceholders(question, {{"$Chart", price}}), OnYes::TakeStep};
}

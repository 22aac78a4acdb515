/*
 * Gathers the balance, the texts and the top-up window of a currency in one value, so that callers
 * need no branch of their own for each currency.
 */
#include "ui/rules/Purse.h"

#include "core/RGame.h"
#include "scenes/helpers/Texts.h"
#include "ui/boxes/Prompts.h"

std::string Purse::describeQuestion(int price) const {
    return describe(question, {{"$PRICE", price}});
}

void Purse::offerTopUp(const std::string& message) const {
    // Only the window kind is captured, not the purse, which may be a local of the caller and gone
    // when the player answers.
    askPlayer(message.empty() ? describe(shortfall) : message,
              [type = topUp] { RGame::getInstance()->showRechargeWindow(type); });
}

std::optional<Purse> purseOf(const model::User& user, int currencyType) {
    if (currencyType == CurrencyType_Gold) {
        return Purse{user.getGold(), MultiLanguage::EDescriptionType_UseGoldToBuy,
                     MultiLanguage::EDescriptionType_GoldNotEnough, RechargeWindowType_Gold};
    }
    if (currencyType == CurrencyType_BrokenChart) {
        return Purse{user.getBrokenChart(), MultiLanguage::EDescriptionType_UseCanPuToBuy,
                     MultiLanguage::EDescriptionType_BrokenChartNotEnough, RechargeWindowType_BrokenChart};
    }
    // No purse is different from an empty one: a player with 0 gold still gets a purse and can be
    // offered a top-up.
    return std::nullopt;
}

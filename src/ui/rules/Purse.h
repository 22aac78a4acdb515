#pragma once

#include <optional>
#include <string>

#include "core/text/MultiLanguage.h"
#include "model/Enums.h"
#include "model/RecordsFwd.h"

/// What a player holds of one currency, and how the game speaks of paying with it.
struct Purse {
    int held;
    /// Has a "$PRICE".
    MultiLanguage::EDescriptionType question;
    /// Its first line states the lack, and its second offers the top-up window.
    MultiLanguage::EDescriptionType shortfall;
    RechargeWindowType topUp;

    std::string describeQuestion(int price) const;
    /// Opens the top-up window when the player agrees. A message replaces the shortfall text.
    void offerTopUp(const std::string& message = {}) const;
};

/// Nothing for a `CurrencyType` that the game cannot pay in.
std::optional<Purse> purseOf(const model::User& user, int currencyType);

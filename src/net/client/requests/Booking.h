#pragma once

#include <string>

#include "core/RGame.h"
#include "core/analytics/IAccountStatistics.h"
#include "model/Balances.h"
#include "model/RewardRecords.h"
#include "model/UserRecords.h"

// What the reply handlers of several groups of requests share.

/// Reports an analytics event, when the kit has given an account.
template <class Event, class... Arguments>
void report(RGame& game, Event event, const Arguments&... arguments) {
    if (IAccountStatistics* account = game.getAccountStatistics()) {
        (account->*event)(arguments...);
    }
}

/// Grants the award, and reports the `brokenChart` in it.
inline void grantReward(RGame& game, const model::Award& award, const std::string& reason) {
    game.getUserGameAward(award);
    if (award.getBrokenChart() > 0) {
        report(game, &IAccountStatistics::onReward, award.getBrokenChart(), reason);
    }
}

/// Takes the price of one item in `brokenChart`, and reports the purchase.
inline void payBrokenChart(RGame& game, int price, const std::string& item) {
    model::addBrokenChart(game.getUserMutable(), -price);
    report(game, &IAccountStatistics::onPurchase, item, 1, price);
}

#pragma once

#include "core/MsgManager.h"
#include "model/RecordsFwd.h"

class GameCache;
class IAccountStatistics;

/// Books on the client what the server has just sold to the player.
class GoodsUtils {
public:
    /// Grants the goods, raises its notice and charges its price. An unknown id changes nothing.
    static void handleBuySuccess(int goodsId);

    /// Puts the product into the stores and returns the notice that announces it, if any. Top-up offers and gift packs
    /// grant nothing here.
    static MsgManager::EMSG grant(const model::Goods& goods, const GameCache& cache);
    /// Takes model::chargedPrice from the user and reports that to the analytics account, which may be null.
    static void charge(const model::Goods& goods, model::User& user, IAccountStatistics* statistics);
};

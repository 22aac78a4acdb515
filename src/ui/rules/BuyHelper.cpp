/*
 * Turns a wish to buy into a price check, a question and a request to the server. checkPrice
 * leaves its verdict in _bRandomOK and its question in priceMsg, static fields that both purchase
 * paths read straight after it returns, so no other check may come in between. Goods go from the
 * catalogue through the check to the prompt, and the request is sent only from the prompt's
 * callback. The random prop borrows the goods path for its check alone, then asks and sends for
 * itself.
 */
#include "ui/rules/BuyHelper.h"

#include <optional>

#include "base/Json.h"
#include "base/Log.h"
#include "core/GameManager.h"
#include "core/RGame.h"
#include "core/text/Placeholders.h"
#include "engine/files/FileUtils.h"
#include "model/Balances.h"
#include "net/client/RemoterServers.h"
#include "net/stores/Catalogue.h"
#include "net/stores/GameCache.h"
#include "net/stores/GoodsCache.h"
#include "scenes/helpers/Texts.h"
#include "ui/boxes/Prompts.h"
#include "ui/rules/Purse.h"

namespace {

constexpr int kDefaultRandomPropPrice = 10;

/// The server numbers the modes in its own way.
int serverModeOf(int gameMode) {
    switch (gameMode) {
        case EGameMode_Story:
            return 1;
        case EGameMode_Challenge:
            return 2;
        case EGameMode_Activity:
            return 3;
        default:
            return 0;
    }
}

std::string randomPropBody(const GameManager& play, int price) {
    // The first gate is sent in any mode, and 1 stands in for an empty list, on which front()
    // would be undefined. In challenge mode with first gate 7 and price 10 the body is
    // {"model":2,"modelId":7,"cost":10}.
    const int modeId = play.challengeGate.empty() ? 1 : play.challengeGate.front();
    return fillPlaceholders(R"({"model":$MODEL,"modelId":$GATEID,"cost":$COST})",
                            {{"$MODEL", serverModeOf(play.gameMode)}, {"$GATEID", modeId}, {"$COST", price}});
}

}  // namespace

void BuyHelper::checkPrice(int currencyType, int price, const std::string& message) {
    RGame& game = *RGame::getInstance();
    const auto unlessMessage = [&](const std::string& text) { return message.empty() ? text : message; };
    const std::optional<Purse> purse = purseOf(game.getUser(), currencyType);
    // A holder of the month card needs the full price too, although less is charged.
    _bRandomOK = purse && purse->held >= price;
    // A failed check leaves the previous question in priceMsg, so callers must test the flag
    // before they ask.
    if (_bRandomOK) {
        priceMsg = unlessMessage(game.getUser().getIsSuper() ? describe(MultiLanguage::EDescriptionType_SuperUserBuy)
                                                             : purse->describeQuestion(price));
    } else if (purse) {
        purse->offerTopUp(message);
    } else {
        // The value is taken as a top-up kind; the window shows none but its own kinds.
        askPlayer(unlessMessage("UNKNOWN TYPE"), [currencyType] {
            // The range is tested before the cast, so that the window never gets a kind outside
            // these bounds.
            if (currencyType >= RechargeWindowType_Gold && currencyType <= RechargeWindowType_Muscle) {
                RGame::getInstance()->showRechargeWindow(static_cast<RechargeWindowType>(currencyType));
            }
        });
    }
}

void BuyHelper::buyGoodsbyID(int goodsId, StatusCallback done, const std::string& message) {
    // This id is caught before the catalogue is searched. Its price comes from _nRandomPrice,
    // which getRandomProp has to set first, and `done` is not called.
    if (goodsId == kRandomPropGoodsId) {
        checkPrice(CurrencyType_Gold, _nRandomPrice, message);
        return;
    }
    RGame& game = *RGame::getInstance();
    const model::Goods* goods = store::findFilled(*game.getGameCache()->getGoodsCache()->getGoods(), goodsId);
    if (goods == nullptr) {
        base::log("there is no goods %d to buy", goodsId);
        return;
    }
    checkPrice(goods->getCurrencyType(), goods->getPrice(), message);
    // checkPrice has already told the player about the shortfall, so there is nothing more to
    // show.
    if (!_bRandomOK) {
        return;
    }
    // The product id is copied out now, so the callback does not rely on the catalogue entry when
    // the reply comes. Unlike the callback in getRandomProp, it books no money itself.
    const auto bought = [&game, done = std::move(done), productId = goods->getProductId()](int) {
        game.updateUserInfoDisplay();
        callIfSet(done, productId);
    };
    askPlayer(priceMsg, [&game, goodsId, bought] { game.getRemoteServers()->buyGoodsByID(goodsId, bought); });
}

void BuyHelper::getRandomProp(StatusCallback done) {
    _nRandomPrice = randomPropPrice();
    buyGoodsbyID(kRandomPropGoodsId, {});
    if (!_bRandomOK) {
        return;
    }
    RGame& game = *RGame::getInstance();
    // The price is captured by value, because another draw may overwrite _nRandomPrice before the
    // reply. The gold taken is thus the price that was asked and sent.
    const auto drawn = [&game, done = std::move(done), price = _nRandomPrice](int propId) {
        model::addGold(game.getUserMutable(), -price);
        game.updateUserInfoDisplay();
        callIfSet(done, propId);
    };
    askPlayer(priceMsg, [&game, body = randomPropBody(*game.getGameManager(), _nRandomPrice), drawn] {
        game.getRemoteServers()->getRandomProp(body, drawn);
    });
}

int BuyHelper::randomPropPrice() {
    const std::string path = RGame::getInstance()->getDocumentDir() + "UserFiles/RandomProp.json";
    const base::JsonDocument document(engine::FileUtils::getInstance().readText(path));
    const int price = document.root()["priceOfRandomProp"].asInt(kDefaultRandomPropPrice);
    // A negative price would pass every check and add gold in getRandomProp, so -5 becomes 10. A
    // price of 0 is kept.
    return price >= 0 ? price : kDefaultRandomPropPrice;
}

#include "ui/rules/BuyHelper.h"

#include <optional>

#include "base/Json.h"
#include "base/Log.h"
#include "core/GameManager.h"
#include "core/RGame.h"
#include "core/text/Placeholders.h"
#include "engine/files/FileUtils.h"
#include "net/client/RemoterServers.h"
#include "net/stores/GameCache.h"
#include "net/stores/GoodsCache.h"
#include "ui/boxes/RLayerPop.h"

namespace {

constexpr int kDefaultRandomPropPrice = 10;

struct Currency {
    int held;
    MultiLanguage::EDescriptionType question;
    MultiLanguage::EDescriptionType shortfall;
    RechargeWindowType topUp;
};

std::optional<Currency> currencyOf(int type, const model::User& user) {
    if (type == CurrencyType_Gold) {
        return Currency{user.getGold(), MultiLanguage::EDescriptionType_UseGoldToBuy,
                        MultiLanguage::EDescriptionType_GoldNotEnough, RechargeWindowType_Gold};
    }
    if (type == CurrencyType_BrokenChart) {
        return Currency{user.getBrokenChart(), MultiLanguage::EDescriptionType_UseCanPuToBuy,
                        MultiLanguage::EDescriptionType_BrokenChartNotEnough, RechargeWindowType_BrokenChart};
    }
    return std::nullopt;
}

void ask(RGame& game, const std::string& text, std::function<void()> onYes) {
    game.showConfirmMB(text, [onYes = std::move(onYes)](int tag) {
        if (tag == kBoxYes) {
            callIfSet(onYes);
        }
    });
}

/// The question to put before the purchase; or nothing, after the player was told that he cannot pay. A holder of the
/// month card needs the full price too, although he pays less.
std::optional<std::string> checkPrice(RGame& game, int currencyType, int price, const std::string& message) {
    const auto unlessMessage = [&](const std::string& text) { return message.empty() ? text : message; };
    const std::optional<Currency> currency = currencyOf(currencyType, game.getUser());
    if (!currency) {
        ask(game, unlessMessage("UNKNOWN TYPE"), {});
        return std::nullopt;
    }
    if (currency->held < price) {
        ask(game, unlessMessage(game.getLanguageDes(currency->shortfall)),
            [&game, topUp = currency->topUp] { game.showRechargeWindow(topUp); });
        return std::nullopt;
    }
    if (game.getUser().getIsSuper()) {
        return unlessMessage(game.getLanguageDes(MultiLanguage::EDescriptionType_SuperUserBuy));
    }
    return unlessMessage(fillPlaceholders(game.getLanguageDes(currency->question), {{"$PRICE", price}}));
}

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
    const int modeId = play.challengeGate.empty() ? 1 : play.challengeGate.front();
    return fillPlaceholders(R"({"model":$MODEL,"modelId":$GATEID,"cost":$COST})",
                            {{"$MODEL", serverModeOf(play.gameMode)}, {"$GATEID", modeId}, {"$COST", price}});
}

}  // namespace

void BuyHelper::buyGoodsbyID(int goodsId, StatusCallback done, const std::string& message) {
    RGame& game = *RGame::getInstance();
    if (goodsId == kRandomPropGoodsId) {
        checkPrice(game, CurrencyType_Gold, randomPropPrice(), message);
        return;
    }
    const model::Goods* goods = store::find(*game.getGameCache()->getGoodsCache()->getGoods(), goodsId);
    if (goods == nullptr || !goods->hasId()) {
        base::log("there is no goods %d to buy", goodsId);
        return;
    }
    const auto bought = [&game, done = std::move(done), productId = goods->getProductId()](int) {
        game.updateUserInfoDisplay();
        callIfSet(done, productId);
    };
    if (const auto question = checkPrice(game, goods->getCurrencyType(), goods->getPrice(), message)) {
        ask(game, *question, [&game, goodsId, bought] { game.getRemoteServers()->buyGoodsByID(goodsId, bought); });
    }
}

void BuyHelper::getRandomProp(StatusCallback done) {
    RGame& game = *RGame::getInstance();
    const int price = randomPropPrice();
    const auto drawn = [&game, done = std::move(done), price](int propId) {
        game.getUserMutable().setGold(game.getUser().getGold() - price);
        game.updateUserInfoDisplay();
        callIfSet(done, propId);
    };
    if (const auto question = checkPrice(game, CurrencyType_Gold, price, {})) {
        ask(game, *question, [&game, body = randomPropBody(*game.getGameManager(), price), drawn] {
            game.getRemoteServers()->getRandomProp(body, drawn);
        });
    }
}

int BuyHelper::randomPropPrice() {
    const std::string path = RGame::getInstance()->getDocumentDir() + "UserFiles/RandomProp.json";
    const base::JsonDocument document(engine::FileUtils::getInstance().readText(path));
    const int price = document.root()["priceOfRandomProp"].asInt(kDefaultRandomPropPrice);
    return price >= 0 ? price : kDefaultRandomPropPrice;
}

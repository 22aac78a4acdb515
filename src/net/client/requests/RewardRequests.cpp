/*
 * Sends lottery, login award, shop, piece and stamina requests to the game server and books their
 * results in the local game state. A typical method builds a ServerRequest, wraps the bookkeeping
 * in a lambda that takes the reply, and hands both to the transport together with the caller's
 * callback. Balances, caches and notices are therefore touched from the reply lambdas, not when a
 * method is called. The lambdas capture what they need by value, but those that reach the game
 * hold a plain this pointer, so this object has to outlive its pending requests.
 */
#include <algorithm>
#include <numeric>

#include "core/MsgManager.h"
#include "core/util/StrTool.h"
#include "model/Balances.h"
#include "model/LotteryCost.h"
#include "model/Pricing.h"
#include "model/Records.h"
#include "net/client/GameServerUrl.h"
#include "net/client/RemoterServers.h"
#include "net/client/ServerTransport.h"
#include "net/client/requests/Booking.h"
#include "net/stores/GameCache.h"
#include "net/stores/LoginAwardCache.h"
#include "net/stores/PieceCache.h"
#include "ui/rules/GoodsUtils.h"

using namespace GameServerUrl;

namespace {

// The countdown is read when the reply is booked, not when the request is sent. With a countdown
// of 0, one gold draw costs nothing, while a draw of 10 pays the full price. The free draw applies
// to gold only: a broken chart draw is charged whatever the countdown says, and other cost types
// change no balance here.
void payForDraw(RGame& game, int costType, int times) {
    const int price = lotteryCost(costType, times);
    const bool isFreeDraw = times == 1 && game.getLotteryCountdown() <= 0;
    if (costType == kLotteryCostGold && !isFreeDraw) {
        model::addGold(game.getUserMutable(), -price);
        report(game, &IAccountStatistics::onUse, "cost gold with lottery draw", price);
    } else if (costType == kLotteryCostBrokenChart) {
        payBrokenChart(game, price, "lotty draw");
    }
}

// Grants the award of the day, records the day, then looks at the whole list. With dayCount 5 and
// days 1, 2, 3, 5 received, claiming 4 makes the count 5, so award 6 is granted as well if there
// are more than 5 awards.
void bookClaimedDay(RGame& game, int day, int dayCount) {
    LoginAwardCache& awards = *game.getGameCache()->getLoginAwardCache();
    const auto grantAwardOf = [&](int awardDay) {
        // A day without an award yields null and is skipped.
        if (const model::LoginAward* award = awards.getNormalLoginAward(awardDay)) {
            game.getUserGameAward(award->getAward());
        }
    };
    grantAwardOf(day);

    // This is a reference into the user's own record, so the push and the sort change the stored
    // list directly.
    std::vector<int>& days = game.getUserMutable().getLoginAwardMutable().getReceivedDaysMutable();
    days.push_back(day);
    std::sort(days.begin(), days.end());
    const int receivedCount = static_cast<int>(days.size());
    if (receivedCount == dayCount && receivedCount < awards.size()) {
        grantAwardOf(dayCount + 1);
    }
    // The sort above puts the highest day last. With distinct days counted from 1, the highest
    // equals the count only when there is no gap: 1, 2, 3 clears the notice, while 1, 2, 4 has
    // count 3 and keeps it.
    if (days.back() == receivedCount) {
        game.getMsgManager()->readNotice(MsgManager::EMSG_LoginAward);
    }
}

std::string pieceListJson(const std::vector<model::Piece>& pieces) {
    std::string entries;
    for (const model::Piece& piece : pieces) {
        // The separator goes before every entry but the first, so an empty list gives "[]" and no
        // comma is left at the end.
        entries += entries.empty() ? "" : ",";
        entries += StrTool::sprintf(R"({"pieceId":%d,"pieceType":%d})", piece.getPieceId(), piece.getPieceType());
    }
    return '[' + entries + ']';
}

}  // namespace

void RemoterServers::getLotteryDraw(int costType, int times, TextCallback done) {
    const auto book = [this, costType, times](const ServerReply& reply) {
        reply.read<model::LotteryAward>();
        payForDraw(_game, costType, times);
    };
    // This is a GET that also spends, which is why the request is marked with changingBooks(); the
    // posts in this file carry no such mark.
    _transport->sendRequest(
        ServerRequest::get(URL_LOTTERY_DRAW, {{"$COSTTYPE", costType}, {"$TIMES", times}}).changingBooks(), book,
        std::move(done));
}

void RemoterServers::getLotteryFreeCountdown(StatusCallback done) {
    const auto book = [this](const ServerReply& reply) {
        // An empty body keeps the countdown that is already stored.
        if (!reply.body.empty()) {
            _game.setLotteryCountdown(StrTool::toInt(reply.body));
        }
    };
    _transport->sendRequest(ServerRequest::get(URL_LOTTERY_FREE_COUNTDOWN), book, std::move(done));
}

// Only the day goes to the server. The cost and dayCount serve the local booking alone, so the
// caller has to pass values that agree with the server's.
void RemoterServers::reReceiveLoginAward(int day, int cost, int dayCount, StatusCallback done) {
    const auto book = [this, day, cost, dayCount](const ServerReply&) {
        model::addBrokenChart(_game.getUserMutable(), -cost);
        bookClaimedDay(_game, day, dayCount);
    };
    _transport->sendRequest(ServerRequest::post(URL_RE_RECEIVE_LGOIN_AWARD, {{"$day", day}}), book, std::move(done));
}

void RemoterServers::receiveMonthCardAward(StatusCallback done) {
    const auto book = [this](const ServerReply&) {
        // The reply carries no amount that is used here; the gold comes from the model's constant.
        model::addGold(_game.getUserMutable(), model::kMonthCardDailyGold);
        _game.getUserMutable().setIsReceiveSuperAward(true);
        _game.getMsgManager()->readNotice(MsgManager::EMSG_MonthCardAward);
    };
    _transport->sendRequest(ServerRequest::post(URL_RECEIVE_MONTH_CARD_AWARD), book, std::move(done));
}

void RemoterServers::buyGoodsByID(int goodsId, StatusCallback done) {
    const auto book = [goodsId](const ServerReply&) { GoodsUtils::handleBuySuccess(goodsId); };
    _transport->sendRequest(ServerRequest::post(URL_BUY_GOODS, {{"$GoodsID", goodsId}}), book, std::move(done));
}

void RemoterServers::getRandomProp(const std::string& bodyJson, StatusCallback done) {
    // The callback gets the number parsed from the body instead of a status. That is why it is
    // moved into the handler and not passed to the transport as a separate argument.
    const auto handle = [done = std::move(done)](const ServerReply& reply) {
        callIfSet(done, StrTool::toInt(reply.body));
    };
    _transport->sendRequest(ServerRequest::post(URL_RANDOM_PROP).withBody(bodyJson), handle);
}

void RemoterServers::convertPieceToGold(const std::vector<model::Piece>& pieces, TextCallback done) {
    // The pieces are copied into the lambda because the caller's vector may be gone when the reply
    // arrives.
    const auto book = [this, pieces](const ServerReply& reply) {
        if (const auto amounts = reply.read<std::vector<int>>()) {
            // The 64-bit start value makes the whole sum 64-bit, so large amounts do not overflow
            // an int. Amounts of 30, 50 and 20 add 100 gold.
            model::addGold(_game.getUserMutable(), std::accumulate(amounts->begin(), amounts->end(), std::int64_t{0}));
        }
        _game.getGameCache()->getPieceCache()->clearPieces(pieces);
    };
    _transport->sendRequest(ServerRequest::post(URL_CONVERT_PIECE_TO_GOLD).withBody(pieceListJson(pieces)), book,
                            std::move(done));
}

void RemoterServers::sumbitGuide(const std::string& bodyJson, StatusCallback done) {
    // The empty braces stand for the booking step: no local state changes here.
    _transport->sendRequest(ServerRequest::post(URL_UPDATE_GUIDE).withBody(bodyJson), {}, std::move(done));
}

void RemoterServers::syncUserMuscle(StatusCallback done) {
    const auto book = [this](const ServerReply& reply) {
        // A reply that does not parse leaves both the muscle and the expected recovery as they
        // were.
        if (const auto stamina = reply.read<model::RecoveryMuscleData>()) {
            model::expectRecovery(_game.getUserMutable(), RGame::getCurrentTimeInMs(), stamina->getRecoveryTime());
            _game.getUserMutable().setMuscle(stamina->getMuscle());
        }
    };
    _transport->sendRequest(ServerRequest::get(URL_USER_MUSCLE_RECOVERY_TIME).inBackground(), book, std::move(done));
}

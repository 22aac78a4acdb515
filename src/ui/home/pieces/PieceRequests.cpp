/*
 * Sends the piece requests and, in the reply handlers, brings the local records in line. For an
 * unlock or upgrade the handler first pays the price, then stores the new item or quality, and
 * runs `done` last, so that a view refreshed by it reads finished data. The handlers capture
 * copies of the entry, as the caller's reference may be gone when the reply arrives.
 */
#include "ui/home/pieces/PieceRequests.h"

#include <numeric>

#include "core/RGame.h"
#include "core/analytics/IAccountStatistics.h"
#include "core/util/Tools.h"
#include "model/Balances.h"
#include "net/client/RemoterServers.h"
#include "net/json/RecordUtil.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/PieceCache.h"
#include "scenes/helpers/Texts.h"
#include "ui/boxes/Prompts.h"
#include "ui/home/pieces/PieceCustom.h"
#include "ui/rules/WholeNumbers.h"

namespace {

void pay(RGame& game, const model::Piece& piece, const PieceCostData& cost) {
    // The balances are changed by adding the negated price; a part that costs 0 leaves its balance
    // alone.
    model::addGold(game.getUserMutable(), -cost.goldCost);
    model::addBrokenChart(game.getUserMutable(), -cost.brokenChartCost);
    // Skipped for a one-key upgrade, which uses no pieces.
    if (cost.pieceCost > 0) {
        game.getGameCache()->getPieceCache()->addPieceNumberByType(piece.getPieceType(), piece.getPieceId(),
                                                                   -cost.pieceCost);
    }
    game.updateUserInfoDisplay();
}

void reportUpgrade(IAccountStatistics& statistics, const PieceCustom& entry) {
    const std::string id = std::to_string(entry.id());
    if (entry.cost.goldCost > 0) {
        statistics.onUse("cost gold with upgrade item: " + id, entry.cost.goldCost);
    }
    if (entry.cost.brokenChartCost > 0) {
        statistics.onPurchase("upgrade item: " + id, 1, entry.cost.brokenChartCost);
    }
}

}  // namespace

void unlockByPieces(const PieceCustom& entry, std::function<void()> done) {
    RGame& game = *RGame::getInstance();
    const int type = entry.piece.getPieceType();
    game.getRemoteServers()->unlockItemByPiece(entry.id(), type, [&game, entry, type, done = std::move(done)](int) {
        pay(game, entry.piece, entry.cost);
        // Any type other than equipment is booked as a head image.
        if (type == PieceCache::PieceType_Equip) {
            game.getGameCache()->getEquipCache()->addUserEquip(entry.id());
        } else {
            game.getGameCache()->getHeadImageCache()->addUserHeadImageByID(entry.id());
        }
        done();
    });
}

void upgradeHeadImage(const PieceCustom& entry, bool oneKey, std::function<void()> done) {
    RGame& game = *RGame::getInstance();
    game.getRemoteServers()->upgradeItemByPiece(
        entry.id(), oneKey, [&game, entry, oneKey, done = std::move(done)](int) {
            // The fields not named in the initializer stay 0: with a oneKeyCost of 30, exactly 30
            // `brokenChart` are deducted and neither gold nor pieces.
            pay(game, entry.piece, oneKey ? PieceCostData{.brokenChartCost = entry.cost.oneKeyCost} : entry.cost);
            // reportUpgrade reads the regular price, which a one-key upgrade does not pay.
            if (!oneKey && game.getAccountStatistics() != nullptr) {
                reportUpgrade(*game.getAccountStatistics(), entry);
            }
            // The new quality is derived from the entry as it was when the request was sent, not
            // from the reply.
            game.getGameCache()->getHeadImageCache()->setUserHeadImagesQuality(
                entry.id(), Tools::qualityStringUpgrade(entry.quality));
            done();
        });
}

void convertPiecesToGold(const model::Piece& piece) {
    if (piece.getPieceNumber() < 1) {
        return;
    }
    RGame& game = *RGame::getInstance();
    game.getRemoteServers()->convertPieceToGold({piece}, [&game](int, const std::string& reply) {
        // The client has read this text already, so it cannot throw here.
        const auto amounts = reply.empty() ? std::vector<int>() : RecordUtil::fromJSON<std::vector<int>>(reply);
        // Starting from 0.0 makes the sum a double, so large amounts do not overflow an int while
        // adding. Amounts of 100 and 50 sum to 150; an empty reply sums to 0 and shows no hint.
        if (const int gold = wholePart(std::accumulate(amounts.begin(), amounts.end(), 0.0)); gold != 0) {
            showHint(describe(MultiLanguage::EDescriptionType_ConvertPieceToGold, {{"$GOLD", gold}}));
            game.updateUserInfoDisplay();
        }
    });
}

/*
 * Sells goods, draws a random prop for the next play and opens treasure chests. Each purchase
 * takes the price through pay and then hands over the goods through grant, with the refusals for
 * things already owned in between. A drawn prop is kept in the player's drawnProp until a play's
 * result uses it. Chests draw by weight from the prizes of the chosen currency, and one gold draw
 * is free at intervals kept in freeDrawDueMs.
 */
#include "base/Json.h"
#include "model/Enums.h"
#include "model/LotteryCost.h"
#include "model/Pricing.h"
#include "server/Lists.h"
#include "server/requests/Routes.h"
#include "server/rules/Belongings.h"
#include "server/rules/ChartRecords.h"

namespace server {
namespace {

constexpr std::int64_t kFreeDrawIntervalMs = std::int64_t{8} * 60 * 60 * 1000;
constexpr int kTenfoldDraw = 10;
constexpr int kPiecesForOwnedHeadImage = 5;
constexpr int kGoldForOwnedEquip = 400;
constexpr int kSpecialPropType = 4;

// Gold offers give gold, and offers of the remaining types give stamina. Broken charts are
// refused.
model::Award topUpAward(const model::RechargeItem& offer) {
    require(offer.getCurrencyType() != RechargeWindowType_BrokenChart, Status::NotForSale);
    model::Award award;
    return offer.getCurrencyType() == RechargeWindowType_Gold ? award.setGold(offer.getFeedback())
                                                              : award.setMuscle(offer.getFeedback());
}

// Turns one article into an award and grants it. The checks for owned things are needed here,
// because grant passes over an owned head image or equip in silence and the buyer would have paid
// for nothing.
void deliver(Player& player, const model::Goods& goods, const Catalogues& catalogues) {
    model::User& user = player.user;
    const int id = goods.getProductId();
    model::Award award;
    switch (goods.getType()) {
        case GoodsType_Recharge:
            award = topUpAward(catalogues.topUps.at(id));
            break;
        case GoodsType_Album:
            require(!contains(user.getUserAlbums(), id), Status::AlreadyOwned);
            // The album is noted as owned here; its songs are given by grant through the award.
            user.getUserAlbumsMutable().push_back(id);
            award.setMusics(catalogues.albums.at(id).getMusics());
            break;
        case GoodsType_Scheme:
            require(!ownsChart(user, id), Status::AlreadyOwned);
            // The chart is given directly, so the award stays empty for this type.
            giveChart(player, id, catalogues);
            break;
        case GoodsType_HeadImage:
            require(!ownsHeadImage(user, id), Status::AlreadyOwned);
            award.setHeadImages({id});
            break;
        case GoodsType_Prop:
            award.setProps({model::UserProp(id, 1)});
            break;
        case GoodsType_Equip:
            require(!contains(user.getUserEquipIds(), id), Status::AlreadyOwned);
            award.setEquips({id});
            break;
        default:
            // Gift packs are only on show: the client would book their price and none of their content.
            throw Refusal(Status::NotForSale);
    }
    grant(player, award, catalogues);
}

Reply buy(Call& call) {
    const model::Goods& goods = lookUp(call.catalogues.goods, call.numbers[0]);
    model::User& user = call.player.user;
    // A holder of the month card pays less, but needs the full price.
    requireFunds(user, goods.getCurrencyType(), goods.getPrice());
    pay(user, goods.getCurrencyType(), model::chargedPrice(goods, user));
    // Can still refuse after the payment, for example when the album is owned. That order relies
    // on the player not being saved when a handler throws.
    deliver(call.player, goods, call.catalogues);
    return {};
}

Reply drawRandomProp(Call& call) {
    const base::JsonDocument body(call.body);
    // A negative mode becomes a huge number in this cast, and so fails the size test below.
    const auto mode = static_cast<std::size_t>(body.root().requireInt("model"));
    std::vector<int> candidates;
    for (const auto& [id, prop] : call.catalogues.props) {
        // A prop's mode is a string with one character for each mode: "101" allows the prop in
        // modes 0 and 2. Special props are never drawn.
        if (prop.getType() != kSpecialPropType && mode < prop.getMode().size() && prop.getMode()[mode] == '1') {
            candidates.push_back(id);
        }
    }
    require(!candidates.empty(), Status::UnknownId);
    // The client states the price it showed. If that differs from the catalogue's, the request is
    // refused before anything is paid.
    require(body.root().requireInt("cost") == call.catalogues.randomPropPrice, Status::UnreadableRequest);
    pay(call.player.user, CurrencyType_Gold, call.catalogues.randomPropPrice);
    // There is room for one drawn prop, so a new draw replaces one that was not used yet.
    call.player.drawnProp = candidates[call.draws.below(static_cast<int>(candidates.size()))];
    return {std::to_string(call.player.drawnProp)};
}

// Draws by weight among the prizes of one currency. With weights 5, 3 and 2 the total is 10;
// ticket 6 becomes 1 after the first prize and -2 after the second, which is the one returned.
// Prizes of another currency weigh 0, leave the ticket as it is and so cannot be chosen.
const model::Award& drawPrize(const std::vector<Prize>& prizes, int currencyType, Draws& draws) {
    const auto weightOf = [&](const Prize& prize) { return prize.currencyType == currencyType ? prize.weight : 0; };
    int totalWeight = 0;
    for (const Prize& prize : prizes) {
        totalWeight += weightOf(prize);
    }
    require(totalWeight > 0, Status::NotForSale);
    int ticket = draws.below(totalWeight);
    for (const Prize& prize : prizes) {
        ticket -= weightOf(prize);
        if (ticket < 0) {
            return prize.award;
        }
    }
    throw Refusal(Status::NotForSale);
}

/// Pieces that are of no use stay pieces here: the client asks for their conversion itself.
model::Award inPlaceOfOwned(const model::Award& prize, const model::User& user) {
    // Only the first equip or head image is looked at, and the replacement stands for the whole
    // prize.
    if (!prize.getEquips().empty() && contains(user.getUserEquipIds(), prize.getEquips().front())) {
        return model::Award().setGold(kGoldForOwnedEquip);
    }
    if (!prize.getHeadImages().empty() && ownsHeadImage(user, prize.getHeadImages().front())) {
        model::Piece pieces;
        pieces.setPieceType(kHeadImagePiece).setPieceId(prize.getHeadImages().front());
        return model::Award().setPieces({pieces.setPieceNumber(kPiecesForOwnedHeadImage)});
    }
    return prize;
}

Reply openChest(Call& call) {
    Player& player = call.player;
    const int currencyType = call.numbers[0];
    const int times = call.numbers[1];
    require(times == 1 || times == kTenfoldDraw, Status::UnreadableRequest);
    if (currencyType == CurrencyType_Gold && times == 1 && call.nowMs >= player.freeDrawDueMs) {
        // The wait counts from this draw, so free draws do not add up while the player is away.
        player.freeDrawDueMs = call.nowMs + kFreeDrawIntervalMs;
    } else {
        pay(player.user, currencyType, lotteryCost(currencyType, times));
    }
    model::LotteryAward result;
    for (int draw = 0; draw < times; ++draw) {
        const model::Award& prize = drawPrize(call.catalogues.prizes, currencyType, call.draws);
        result.getShowMutable().push_back(prize);
        // The show list keeps the prize as drawn, the update list what was really given. Each
        // prize is compared with the user as the earlier draws left him, so an equip drawn twice
        // in a tenfold draw turns into gold the second time.
        grant(player, result.getUpdateMutable().emplace_back(inPlaceOfOwned(prize, player.user)), call.catalogues);
    }
    return replyWith(result);
}

/// Rounded up, so that the client never takes a draw for free that is charged here.
Reply secondsToFreeDraw(Call& call) {
    // With 1 ms left, (1 + 999) / 1000 gives 1; with 1001 ms it gives 2. A time already past
    // counts as 0.
    return {std::to_string((std::max<std::int64_t>(call.player.freeDrawDueMs - call.nowMs, 0) + 999) / 1000)};
}

}  // namespace

// Opening a chest is a GET although it takes payment and gives prizes, so the method does not tell
// which routes change the player.
std::vector<Route> shopRoutes() {
    return {
        {"POST", "/user/goods/#", buy},
        {"POST", "/user/random/prop", drawRandomProp},
        {"GET", "/user/get/treasure/#/#", openChest},
        {"GET", "/user/get/treasure/freeTime", secondsToFreeDraw},
    };
}

}  // namespace server

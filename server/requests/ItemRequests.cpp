/*
 * Answers the requests that wear, unlock and upgrade equipment and head images or turn pieces into
 * gold. `itemRoutes` ties each path to a handler, which checks the numbers or the body of the call
 * against the catalogues and changes the player in `call.player`. A handler may change him before
 * the last condition is tested, because a `Refusal` undoes what the request has changed; the
 * upgrades rely on this.
 */
#include "model/Enums.h"
#include "server/Lists.h"
#include "server/requests/Routes.h"
#include "server/rules/Belongings.h"

namespace server {
namespace {

constexpr std::size_t kEquipSlotCount = 6;
constexpr int kGoldPerPiece = 20;

/// 0 or less when pieces do not unlock the item.
int piecesToUnlock(const Catalogues& catalogues, int pieceType, int id) {
    if (pieceType == kEquipPiece) {
        return lookUp(catalogues.equips, id).getUnlock();
    }
    require(pieceType == kHeadImagePiece, Status::UnknownId);
    return lookUp(catalogues.headImages, id).getLevels().getUnlock();
}

// The body lists one id per slot, in slot order: the third id must be of equipment type 2. As an
// item has one type, this also rules out wearing it twice. Nothing is set until all six have
// passed.
Reply wearEquips(Call& call) {
    const auto ids = RecordUtil::fromJSON<std::vector<int>>(call.body);
    require(ids.size() == kEquipSlotCount, Status::UnreadableRequest);
    int slot = 0;
    for (const int id : ids) {
        require(lookUp(call.catalogues.equips, id).getType() == slot++, Status::UnreadableRequest);
        require(contains(call.player.user.getUserEquipIds(), id), Status::NotOwned);
    }
    call.player.user.setCurrentEquip(ids);
    return {};
}

Reply wearHeadImage(Call& call) {
    const int id = lookUp(call.catalogues.headImages, call.numbers[0]).getId();
    require(ownsHeadImage(call.player.user, id), Status::NotOwned);
    call.player.user.setCurrentHeadImage(id);
    return {};
}

Reply unlockWithPieces(Call& call) {
    model::User& user = call.player.user;
    const int id = call.numbers[0];
    const int pieceType = call.numbers[1];
    const bool isEquip = pieceType == kEquipPiece;
    // Comes first because it also refuses unknown ids and piece types. After it, whatever is not
    // equipment is a head image.
    const int price = piecesToUnlock(call.catalogues, pieceType, id);
    require(!(isEquip ? contains(user.getUserEquipIds(), id) : ownsHeadImage(user, id)), Status::AlreadyOwned);
    require(price > 0, Status::NotForSale);
    payPieces(user, pieceType, id, price);
    model::Award item;
    grant(call.player, isEquip ? item.setEquips({id}) : item.setHeadImages({id}), call.catalogues);
    return {};
}

/// Raises the head image by one quality and returns the step, which the caller charges.
const model::UpgradeInfoDetial& raiseQuality(Call& call) {
    const model::HeadImage& headImage = lookUp(call.catalogues.headImages, call.numbers[0]);
    auto* owned =
        findBy(call.player.user.getUserHeadImagesMutable(), &model::UserHeadImage::getHeadImageId, headImage.getId());
    require(owned != nullptr, Status::NotOwned);

    constexpr std::string_view kQualities = "DCBAS";
    const std::size_t rank = kQualities.find(owned->getHeadImageQuality());
    // A step is filed under the quality it starts from. For "B" the rank is 2, the step is the one
    // for "B", and the new quality is "A". "S" has rank 4, the last, and is refused; so is a
    // letter that is not in the list, for which `find` returns `npos`.
    const auto* step =
        findBy(headImage.getLevels().getUpdate(), &model::UpgradeInfoDetial::getLevel, owned->getHeadImageQuality());
    require(step != nullptr && rank < kQualities.size() - 1, Status::FullyUpgraded);
    owned->setHeadImageQuality(std::string(1, kQualities[rank + 1]));
    return *step;
}

Reply upgradeWithPieces(Call& call) {
    // The quality goes up before anything is paid; when a payment is refused, the `Refusal` takes
    // it back.
    const model::UpgradeInfoDetial& step = raiseQuality(call);
    payPieces(call.player.user, kHeadImagePiece, call.numbers[0], step.getPiece());
    // A negative amount in the catalogue is charged as 0.
    pay(call.player.user, CurrencyType_Gold, std::max(step.getGold(), 0));
    pay(call.player.user, CurrencyType_BrokenChart, std::max(step.getBrokenChart(), 0));
    return {};
}

// Charges a single price in broken charts and no pieces. A step whose price is 0 or less cannot be
// bought this way.
Reply upgradeAtOnce(Call& call) {
    const int price = raiseQuality(call).getOneKeyUpdate();
    require(price > 0, Status::NotForSale);
    pay(call.player.user, CurrencyType_BrokenChart, price);
    return {};
}

/// A tenfold draw can name one item twice; the second time there is nothing left, and the answer is 0.
Reply convertPieces(Call& call) {
    std::vector<int> amounts;
    for (const model::Piece& piece : RecordUtil::fromJSON<std::vector<model::Piece>>(call.body)) {
        // Called only for its refusals; the price is not used.
        piecesToUnlock(call.catalogues, piece.getPieceType(), piece.getPieceId());
        // Three pieces removed give 60 gold. The amounts keep the order of the body.
        amounts.push_back(kGoldPerPiece * removePieces(call.player.user, piece.getPieceType(), piece.getPieceId()));
        call.player.user.getGoldMutable() += amounts.back();
    }
    return replyWith(amounts);
}

}  // namespace

// Each # becomes an entry of `call.numbers`, from left to right: in the path to buy, the item
// comes first and the piece type second. The two upgrades differ in the false or true of their
// paths, which picks the handler.
std::vector<Route> itemRoutes() {
    return {
        {"PUT", "/user/equip", wearEquips},
        {"PUT", "/user/headImage/#", wearHeadImage},
        {"POST", "/user/piece/#/type/#/buy", unlockWithPieces},
        {"POST", "/user/pieceId/#/ifOneKey/false/headimage/update", upgradeWithPieces},
        {"POST", "/user/pieceId/#/ifOneKey/true/headimage/update", upgradeAtOnce},
        {"POST", "/user/piece/to/gold", convertPieces},
    };
}

}  // namespace server

/*
 * Changes what a user owns: grant adds everything an award holds, while pay, useProp, payPieces
 * and removePieces take things away. The taking functions that can fall short check the holding
 * first and refuse before changing it. Props are kept as one entry for each id and pieces as one
 * for each pair of type and id, so gains are added to an entry that exists.
 */
#include "server/rules/Belongings.h"

#include "model/Balances.h"
#include "model/Enums.h"
#include "server/Lists.h"
#include "server/Player.h"
#include "server/catalogue/Catalogues.h"
#include "server/rules/ChartRecords.h"

namespace server {
namespace {

constexpr int kLeastStaminaAfterLevelUp = 6;

// Experience is a running total, and levels.at(level) is the total needed to leave that level.
// With levels {0, 100, 300}, level 1 and 90 experience, a gain of 250 is capped at 300; 300
// reaches both 100 and 300, so the user ends at level 3, the top.
void addExperience(model::User& user, int amount, const std::vector<int>& levels) {
    const int oldLevel = user.getLevel();
    const int topLevel = static_cast<int>(levels.size());
    if (amount < 1 || oldLevel >= topLevel) {
        return;
    }
    user.setExperience(std::min(user.getExperience() + amount, levels.back()));
    // The level is tested first, because at the top level the table has no further entry to read.
    while (user.getLevel() < topLevel && user.getExperience() >= levels.at(user.getLevel())) {
        ++user.getLevelMutable();
    }
    if (user.getLevel() > oldLevel) {
        // A floor, not a gift: 2 stamina becomes 6, while 9 stays 9.
        user.setMuscle(std::max(user.getMuscle(), kLeastStaminaAfterLevelUp));
    }
}

// The iterator is good only until the list grows or shrinks, so use it before adding or erasing.
auto findPieces(std::vector<model::Piece>& pieces, int pieceType, int pieceId) {
    return std::find_if(pieces.begin(), pieces.end(), [&](const model::Piece& piece) {
        return piece.getPieceType() == pieceType && piece.getPieceId() == pieceId;
    });
}

void addPieces(model::User& user, const model::Piece& gained) {
    auto& pieces = user.getUserPieceRelationsMutable();
    const auto held = findPieces(pieces, gained.getPieceType(), gained.getPieceId());
    if (held == pieces.end()) {
        pieces.push_back(gained);
    } else {
        held->getPieceNumberMutable() += gained.getPieceNumber();
    }
}

void addProps(model::User& user, const model::UserProp& gained) {
    if (auto* held = findBy(user.getUserPropsMutable(), &model::UserProp::getId, gained.getId())) {
        held->getCountMutable() += gained.getCount();
    } else {
        user.getUserPropsMutable().push_back(gained);
    }
}

}  // namespace

void grant(Player& player, const model::Award& award, const Catalogues& catalogues) {
    model::User& user = player.user;
    model::addAmounts(user, award);
    // Comes after the amounts, so that the stamina floor of a new level is compared with the
    // balance the award has already raised.
    addExperience(user, award.getExperience(), catalogues.levels);
    for (const model::UserProp& props : award.getProps()) {
        addProps(user, props);
    }
    for (const int songId : award.getMusics()) {
        giveSong(player, catalogues.songs.at(songId));
    }
    for (const int id : award.getHeadImages()) {
        // Ownership is tested for each id in turn, so an image named twice in one award is still
        // added once.
        if (id > 0 && !ownsHeadImage(user, id)) {
            user.getUserHeadImagesMutable().emplace_back(id, catalogues.headImages.at(id).getQuality());
        }
    }
    for (const int id : award.getEquips()) {
        addOnce(user.getUserEquipIdsMutable(), id);
    }
    for (const model::Piece& pieces : award.getPieces()) {
        addPieces(user, pieces);
    }
}

// Gold and broken charts are the only currencies that can be spent; any other is refused as not
// for sale.
void requireFunds(const model::User& user, int currencyType, int amount) {
    if (currencyType == CurrencyType_Gold) {
        require(user.getGold() >= amount, Status::NotEnoughGold);
    } else {
        require(currencyType == CurrencyType_BrokenChart, Status::NotForSale);
        require(user.getBrokenChart() >= amount, Status::NotEnoughBrokenChart);
    }
}

void pay(model::User& user, int currencyType, int amount) {
    // Also rules out other currencies, which the line below relies on: whatever is not gold is
    // taken from the broken charts.
    requireFunds(user, currencyType, amount);
    (currencyType == CurrencyType_Gold ? user.getGoldMutable() : user.getBrokenChartMutable()) -= amount;
}

void useProp(model::User& user, int propId) {
    auto* held = findBy(user.getUserPropsMutable(), &model::UserProp::getId, propId);
    require(held != nullptr && held->getCount() > 0, Status::NotOwned);
    // An entry that falls to 0 stays in the list, which is why the check above looks at the count
    // as well.
    --held->getCountMutable();
}

void payPieces(model::User& user, int pieceType, int pieceId, int count) {
    // A cost of nothing succeeds even when the user has no entry for these pieces.
    if (count <= 0) {
        return;
    }
    auto& pieces = user.getUserPieceRelationsMutable();
    const auto held = findPieces(pieces, pieceType, pieceId);
    require(held != pieces.end() && held->getPieceNumber() >= count, Status::NotEnoughPieces);
    held->getPieceNumberMutable() -= count;
}

int removePieces(model::User& user, int pieceType, int pieceId) {
    auto& pieces = user.getUserPieceRelationsMutable();
    const auto held = findPieces(pieces, pieceType, pieceId);
    if (held == pieces.end()) {
        return 0;
    }
    // Read before the erase, which makes the iterator invalid.
    const int count = held->getPieceNumber();
    pieces.erase(held);
    return count;
}

bool ownsHeadImage(const model::User& user, int headImageId) {
    return findBy(user.getUserHeadImages(), &model::UserHeadImage::getHeadImageId, headImageId) != nullptr;
}

}  // namespace server

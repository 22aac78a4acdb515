#pragma once

#include "model/RecordsFwd.h"

/// What a player gains and spends, booked step for step as the client books it. A payment that he cannot make
/// refuses the request.
namespace server {

struct Catalogues;
struct Player;

/// `pieceType` of model::Piece.
constexpr int kHeadImagePiece = 0;
constexpr int kEquipPiece = 1;

void grant(Player& player, const model::Award& award, const Catalogues& catalogues);

/// `currencyType` is a CurrencyType; nothing can be paid in any other.
void requireFunds(const model::User& user, int currencyType, int amount);
void pay(model::User& user, int currencyType, int amount);

void useProp(model::User& user, int propId);

void payPieces(model::User& user, int pieceType, int pieceId, int count);
/// Takes all pieces of one item away and returns how many there were.
int removePieces(model::User& user, int pieceType, int pieceId);

bool ownsHeadImage(const model::User& user, int headImageId);

}  // namespace server

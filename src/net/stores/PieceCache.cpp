/*
 * Keeps the stacks in a map of maps, by kind and then by piece id. The getters create nothing,
 * whereas the number changes go through `stack`, which makes what is missing. Removal takes out
 * single stacks and leaves the map of their kind, even when it is empty.
 */
#include "net/stores/PieceCache.h"

#include "model/Balances.h"

// A listed number replaces the held one: 5 held and 3 listed leaves 3. `addPiece` is the one that
// adds.
void PieceCache::setAllPieces(const std::vector<model::Piece>& pieces) {
    for (const model::Piece& piece : pieces) {
        _pieces[piece.getPieceType()][piece.getPieceId()] = piece;
    }
}

model::Piece* PieceCache::getPieceByTypeAndId(int type, int pieceId) {
    IdMap<model::Piece>* ofType = store::find(_pieces, type);
    return ofType == nullptr ? nullptr : store::find(*ofType, pieceId);
}

bool PieceCache::getPiecesByType(int type, IdMap<model::Piece>* pieces) const {
    const IdMap<model::Piece>* ofType = store::find(_pieces, type);
    if (ofType != nullptr) {
        *pieces = *ofType;
    }
    return ofType != nullptr;
}

// Kind and id are set on each call, because the index lookup may just have made a blank record.
model::Piece& PieceCache::stack(int type, int pieceId) {
    return _pieces[type][pieceId].setPieceType(type).setPieceId(pieceId);
}

void PieceCache::setPieceNumberByType(int type, int pieceId, int number) {
    stack(type, pieceId).setPieceNumber(number);
}

void PieceCache::addPieceNumberByType(int type, int pieceId, int delta) {
    model::Piece& held = stack(type, pieceId);
    held.setPieceNumber(model::clampedSum(held.getPieceNumber(), delta));
}

void PieceCache::addPiece(const model::Piece& piece) {
    addPieceNumberByType(piece.getPieceType(), piece.getPieceId(), piece.getPieceNumber());
}

void PieceCache::clearPieces(const std::vector<model::Piece>& pieces) {
    for (const model::Piece& piece : pieces) {
        if (IdMap<model::Piece>* ofType = store::find(_pieces, piece.getPieceType())) {
            ofType->erase(piece.getPieceId());
        }
    }
}

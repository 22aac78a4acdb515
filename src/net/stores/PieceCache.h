#pragma once

#include "model/ItemRecords.h"
#include "net/stores/Store.h"

/// The player's pieces, by kind and by the id of the head image or equipment they belong to.
class PieceCache : public Store<PieceCache> {
public:
    enum PieceType : int { PieceType_HeadImage = 0, PieceType_Equip = 1 };

    /// Merges by kind and id.
    void setAllPieces(const std::vector<model::Piece>& pieces);
    IdMap<IdMap<model::Piece>>* getAllPieces() { return &_pieces; }
    /// `type` is a PieceType, here and below. Null when the player has no such stack.
    model::Piece* getPieceByTypeAndId(int type, int pieceId);
    /// False, with `pieces` untouched, when the player never had a piece of the kind.
    bool getPiecesByType(int type, IdMap<model::Piece>* pieces) const;

    /// These make the stack when it is missing.
    void setPieceNumberByType(int type, int pieceId, int number);
    void addPieceNumberByType(int type, int pieceId, int delta);
    void addPiece(const model::Piece& piece);

    /// Removes the stacks that have the kind and id of a listed one.
    void clearPieces(const std::vector<model::Piece>& pieces);
    void clearPlayerData() { _pieces.clear(); }

private:
    model::Piece& stack(int type, int pieceId);

    IdMap<IdMap<model::Piece>> _pieces;
};

#pragma once

#include <functional>

#include "model/RecordsFwd.h"

struct PieceCustom;

// The requests of the piece tabs. Each books what the server has accepted in the stores and the user record, whether or
// not its tab is still there, and then runs `done`.

void unlockByPieces(const PieceCustom& entry, std::function<void()> done);

/// With `oneKey` the step costs only its price in `brokenChart`.
void upgradeHeadImage(const PieceCustom& entry, bool oneKey, std::function<void()> done);

/// Turns all pieces of that item into gold, and tells the player what they brought. An empty stack sends nothing.
void convertPiecesToGold(const model::Piece& piece);

#pragma once

#include <string>

#include "model/Enums.h"
#include "model/RecordsFwd.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

/// The head image with its frame, the name, the level and the VIP mark. For `cardParent`, see below.
void showPlayerInRow(engine::Widget* row, const model::User& user, engine::Node* cardParent);
/// The small pictures of what the user wears.
void showWornEquips(engine::Widget* row, const model::User& user);

/// Fills a fresh row of the power, level or challenge board; `place` counts from 0. A user that the store lacks gets
/// only his action button. A tap on the head image opens his card in `cardParent`, which must outlive the row.
void initRankingAItem(engine::Widget* row, int place, int userId, RankingType type, engine::Node* cardParent);

/// The last challenge gate passed, as "chapter-gate". A player who has passed none stands at "1-1".
std::string challengeProgressText(int gateIndex);

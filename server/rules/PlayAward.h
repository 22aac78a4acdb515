#pragma once

#include <vector>

#include "model/RecordsFwd.h"

namespace server {

struct Catalogues;

/// A challenge gate or an activity passes when the player kept life, the honour clears, at least one note was hit and
/// the accuracy earns a grade: a teaching gate forgives so many misses that a player who never touches the screen, or
/// who hits one note in four, would otherwise pass it.
bool isRunPassed(const model::GameResult& result);

/// What a free or story play earns: a base award and, when props, head images or equipment add to it, a second one.
std::vector<model::Award> playAwards(const model::GameResult& result, const model::User& user,
                                     const std::vector<int>& props, const Catalogues& catalogues);

}  // namespace server

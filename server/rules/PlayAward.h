#pragma once

#include <vector>

#include "model/RecordsFwd.h"

namespace server {

struct Catalogues;

/// A challenge gate or an activity passes when the player kept life, the honour clears and at least half of the
/// judgements are hits, of any kind but a miss: a teaching gate forgives so many misses that a player who never
/// touches the screen, or who hits one note in four, would otherwise pass it. The accuracy is no test, since a note hit
/// without its flower earns little of it, and a newcomer who hits every note that way has still played the lesson.
bool isRunPassed(const model::GameResult& result);

/// What a free or story play earns: a base award and, when props, head images or equipment add to it, a second one.
std::vector<model::Award> playAwards(const model::GameResult& result, const model::User& user,
                                     const std::vector<int>& props, const Catalogues& catalogues);

}  // namespace server

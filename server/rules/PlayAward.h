#pragma once

#include <vector>

#include "model/RecordsFwd.h"

namespace server {

struct Catalogues;

/// What a free or story play earns: a base award and, when props, head images or equipment add to it, a second one.
std::vector<model::Award> playAwards(const model::GameResult& result, const model::User& user,
                                     const std::vector<int>& props, const Catalogues& catalogues);

}  // namespace server

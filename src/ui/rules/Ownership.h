#pragma once

#include "model/RecordsFwd.h"

class GameCache;

/// Whether the player has what the goods sells, so that it is not offered again. A chart on trial counts as his; props
/// and top-ups never do.
bool ownsProductOf(const model::Goods& goods, const GameCache& cache);

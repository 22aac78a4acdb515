#pragma once

#include "model/Enums.h"
#include "model/RecordsFwd.h"

class GameCache;

/// The goods that sell the product; null when it is not for sale.
const model::Goods* goodsOf(int productId, GoodsType type, const GameCache& cache);

/// Whether the player has what the goods sells, so that it is not offered again. A chart on trial counts as his; props
/// and top-ups never do.
bool ownsProductOf(const model::Goods& goods, const GameCache& cache);

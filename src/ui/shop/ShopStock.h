#pragma once

#include <string>
#include <vector>

#include "model/Enums.h"
#include "model/ShopRecords.h"

class GameCache;

/// One goods with what the shop tells of its product.
struct ShopItem {
    model::Goods goods;
    std::string name;
    /// The few words under its picture on a shelf.
    std::string caption;
    std::string description;
    /// A file, or for a gift pack a frame of the shop's atlas.
    std::string picture;
    /// Stem of its further files.
    std::string tag;
    bool owned = false;
    /// A head image or an equipment of the best quality.
    bool rare = false;
};

/// What a page of the shop lists: gift packs by price, anything else with what the player owns at the end. Goods whose
/// product the catalogues lack are left out.
std::vector<ShopItem> stockOf(GoodsType page, const GameCache& cache);

/// The frame that marks an item as owned, rare or reduced; empty for none.
std::string flagFrameOf(const ShopItem& item, bool hasMonthCard);

const char* currencyFrameOf(const model::Goods& goods);

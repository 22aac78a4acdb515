#pragma once

#include "model/Enums.h"
#include "support/GameDriver.h"

// Ways through the shop and the ranking window, all by real touches.

namespace support {

/// From any scene with a user bar, or from the open shop.
void openShopPage(GameDriver& driver, GoodsType page);
/// Slides the current page's shelves until the goods is in front, and yields what shows it.
engine::Widget* slideToGoods(GameDriver& driver, int goodsId);
void chooseGoods(GameDriver& driver, int goodsId);
/// Opens the shop's page of that goods, chooses it, buys it and confirms.
void buyInShop(GameDriver& driver, int goodsId);

/// From the hub.
void openRankings(GameDriver& driver);
/// The row of the shown board.
engine::Widget* rankingRowOf(const std::string& nickname);
void openUserCardOf(GameDriver& driver, const std::string& nickname);

}  // namespace support

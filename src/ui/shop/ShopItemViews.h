#pragma once

namespace engine {
class Widget;
}
class RGame;
struct ShopItem;

// Each of these fills a fresh clone of its page's template, and tags it with the goods id.

void fillGiftPackPage(engine::Widget* page, const ShopItem& item, const RGame& game);
void fillAlbumPage(engine::Widget* page, const ShopItem& item, const RGame& game);
/// A chart, a head image or an equipment.
void fillShelfSlot(engine::Widget* slot, const ShopItem& item, const RGame& game);

/// For a gift pack's page and a shelf's slot.
void markAsChosen(engine::Widget* view, bool chosen);

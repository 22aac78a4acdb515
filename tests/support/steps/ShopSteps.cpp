/*
 * Drives the shop and the ranking window. For a purchase, the type of the goods picks the shop
 * page, slideToGoods() brings the goods to the front, and a tap in the middle of the shelves
 * chooses it before the buy and confirm buttons are pressed. Goods are recognised by widget tag,
 * ranking rows by the text of the nickname.
 */
#include "support/steps/ShopSteps.h"

#include <map>
#include <stdexcept>

#include "engine/widgets/ListView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "net/stores/GameCache.h"
#include "net/stores/GoodsCache.h"
#include "support/steps/HubSteps.h"

namespace support {
namespace {

constexpr float kSnapSeconds = 0.6F;

// The shelves have a different page view depending on the page. The last path is the fallback and
// differs from the first only in the capital V.
engine::PageView* shelves() {
    for (const char* name : {"panel_propbase/pageview", "panel_propbase/musicPageview"}) {
        if (isShown(name)) {
            return find<engine::PageView>(name);
        }
    }
    return find<engine::PageView>("panel_propbase/pageView");
}

// The tag may sit on the page itself, when it shows a single goods, or on a child of the page.
engine::Widget* viewOn(engine::Widget* page, int goodsId) {
    return page->getTag() == goodsId ? page : page->getChildByTag<engine::Widget>(goodsId);
}

}  // namespace

void openShopPage(GameDriver& driver, GoodsType page) {
    static const std::map<GoodsType, std::string> kButtons = {
        {GoodsType_GiftBag, "button_libao"}, {GoodsType_Album, "button_music"},
        {GoodsType_Scheme, "button_scheme"}, {GoodsType_HeadImage, "button_headimage"},
        {GoodsType_Equip, "button_effect"},
    };
    // The shop button is tapped only if the shop is not open yet, which lets calls follow one
    // another.
    if (!isShown("market")) {
        tapShopButton(driver);
    }
    // A type that is not in the table makes at() throw std::out_of_range.
    driver.tapAndSettle("market/" + kButtons.at(page));
}

engine::Widget* slideToGoods(GameDriver& driver, int goodsId) {
    const engine::PageView* view = shelves();
    for (int index = 0; index < view->getPageCount(); ++index) {
        if (engine::Widget* found = viewOn(view->getPage(index), goodsId)) {
            // Dragging from +reach to -reach covers 400 units. For a later page reach is positive
            // and the finger moves left; for an earlier one it moves right.
            const engine::Vec2 reach(index > view->getCurrentPageIndex() ? 200 : -200, 0);
            // The distance is taken once, before the first drag: from page 1 to page 3 it is 2,
            // which means two drags. Goods on the current page need none.
            for (int left = std::abs(index - view->getCurrentPageIndex()); left > 0; --left) {
                driver.drag(centerOf(view) + reach, centerOf(view) - reach);
                // Gives the page time to snap before the next drag starts.
                driver.advance(kSnapSeconds);
            }
            return found;
        }
    }
    throw std::runtime_error("the page does not offer the goods " + std::to_string(goodsId));
}

void chooseGoods(GameDriver& driver, int goodsId) {
    // The slide is finished before the centre is worked out, so the tap lands on the widget's
    // final position.
    driver.tapAt(centerOf(slideToGoods(driver, goodsId)));
}

void buyInShop(GameDriver& driver, int goodsId) {
    // The type comes from the game's own cache, so the goods must be loaded there; at() throws for
    // an unknown id.
    const model::Goods& goods = driver.game().getGameCache()->getGoodsCache()->getGoods()->at(goodsId);
    openShopPage(driver, static_cast<GoodsType>(goods.getType()));
    chooseGoods(driver, goodsId);
    driver.tapAndSettle("panel_adapt/button_buy");
    driver.tapAndSettle("button_yes");
}

void openRankings(GameDriver& driver) {
    driver.tapAndSettle("button_ranking");
}

// Yields the first row whose text equals the nickname exactly.
engine::Widget* rankingRowOf(const std::string& nickname) {
    for (engine::Widget* row : find<engine::ListView>("listview_ranking")->getItems()) {
        if (engine::child<engine::Text>(row, "text_name")->getString() == nickname) {
            return row;
        }
    }
    throw std::runtime_error(nickname + " is not on the board");
}

void openUserCardOf(GameDriver& driver, const std::string& nickname) {
    driver.tap(engine::child(rankingRowOf(nickname), "button_image"));
    driver.settle();
    // Allows some more time after settling, before the caller looks at the card.
    driver.advance(kSnapSeconds);
}

}  // namespace support

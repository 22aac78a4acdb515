/*
 * Sells one currency per window. `initData` collects the offers for the window's type and sorts
 * them, `initUI` lays them out in up to five places, and a tap buys the offer of that place. The
 * index of a place is also the index into `_offers`, which ties the titles, prices and taps
 * together. After a purchase the local user is credited without the window's help.
 */
#include "ui/hub/RLayerRecharge.h"

#include <algorithm>
#include <array>

#include "base/Log.h"
#include "core/RGame.h"
#include "engine/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "model/Balances.h"
#include "net/stores/GameCache.h"
#include "net/stores/GoodsCache.h"
#include "net/stores/RechargeCache.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "ui/hub/AwardFace.h"
#include "ui/rules/BuyHelper.h"

namespace {

constexpr int kItemPlaces = 5;
/// How far the ends of a shorter row move in.
constexpr float kShortRowInset = 50;

struct Currency {
    /// Ends the names of the widgets that only this currency's window shows.
    const char* mark;
    MultiLanguage::EDescriptionType name;
    // Only the size of the range is used: 6 to 10 means five offers, 11 to 14 means four.
    int firstOffer;
    int lastOffer;
};

/// By RechargeWindowType.
constexpr std::array<Currency, 3> kCurrencies = {{
    {"jb", MultiLanguage::EDescriptionType_Gold, 6, 10},
    {"cp", MultiLanguage::EDescriptionType_BrokenChart, 1, 5},
    {"tl", MultiLanguage::EDescriptionType_Muscle, 11, 14},
}};

// The layout counts from 1, so "cz_item_num" with index 0 gives "cz_item_num1".
std::string numbered(const std::string& name, int index) {
    return name + std::to_string(index + 1);
}

// The remaining `brokenChart` is set as a finished figure, while gold and muscle are added to what
// the user holds by now. An item of another currency changes no further balance but still gets the
// message.
void creditPurchase(RGame& game, const model::RechargeItem& item, int brokenChartLeft) {
    model::User& user = game.getUserMutable();
    user.setBrokenChart(brokenChartLeft);
    if (item.getCurrencyType() == RechargeWindowType_Gold) {
        model::addGold(user, item.getFeedback());
    } else if (item.getCurrencyType() == RechargeWindowType_Muscle) {
        model::addMuscle(user, item.getFeedback());
    }
    game.showMessage(
        describe(MultiLanguage::EDescriptionType_RechargeSuccessful,
                 {{"$Price", item.getFeedback()}, {"$Type", describe(kCurrencies.at(item.getCurrencyType()).name)}}));
    game.updateUserInfoDisplay();
}

}  // namespace

void RLayerRecharge::show(RGame* game, RechargeWindowType type) {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (const auto window = create(game, type); window && scene) {
        window->openOver(scene);
    }
}

engine::Ref<RLayerRecharge> RLayerRecharge::create(RGame* game, RechargeWindowType type) {
    return engine::makeInitialised<RLayerRecharge>(game, type);
}

bool RLayerRecharge::init(RGame* game, RechargeWindowType type) {
    _game = game;
    _type = type;
    // The offers must be there before `initUI`, which checks their number and reads them for each
    // place.
    initData(type);
    initUI(type);
    return true;
}

void RLayerRecharge::initData(RechargeWindowType type) {
    for (const auto& [id, goods] : _game->getGameCache()->getGoodsCache()->getGoodsByType(GoodsType_Recharge)) {
        // The goods themselves do not tell which window they belong to. That is the currency of
        // the recharge item they refer to.
        if (itemOf(goods).getCurrencyType() == type) {
            _offers.push_back(goods);
        }
    }
    std::ranges::sort(_offers, sortGoods);
}

void RLayerRecharge::initUI(RechargeWindowType type) {
    const Currency& currency = kCurrencies.at(type);
    const int count = static_cast<int>(_offers.size());
    // Gold needs exactly 10 - 6 + 1 = 5 offers. Any other number is logged, and the layout is not
    // loaded.
    if (count != currency.lastOffer - currency.firstOffer + 1) {
        base::log("init ui failed %d %d %d", count, currency.firstOffer, currency.lastOffer);
        return;
    }
    initLayout("recharge/recharge.csb", "cz_rongqi/bg");
    bindCloseButton("close_btn", Closing::Remove);
    for (const Currency& other : kCurrencies) {
        // Comparing addresses works because `currency` is a reference into this same table. A copy
        // would match no entry and hide every title.
        widget(std::string("cz_title/cz_title_") + other.mark)->setVisible(&other == &currency);
    }
    for (int index = 0; index < count; ++index) {
        initItem(index);
    }
    if (count < kItemPlaces) {
        spreadItems();
    }
}

void RLayerRecharge::initItem(int index) {
    setOutlinedText(widget<engine::Text>(numbered("cz_item_num", index)), getRechargeItemTitle(index, _type));
    for (const Currency& currency : kCurrencies) {
        widget(numbered(std::string("cz_item_") + currency.mark, index))
            ->setVisible(&currency == &kCurrencies.at(_type));
    }
    // The price carries one of two marks, depending on whether the window sells `brokenChart` or
    // is one of the others.
    widget(numbered("cz_item_hcp", index))->setVisible(_type != RechargeWindowType_BrokenChart);
    widget(numbered("cz_item_hrmb", index))->setVisible(_type == RechargeWindowType_BrokenChart);
    widget<engine::Text>(numbered("cz_item_vtxt", index))->setString(std::to_string(_offers[index].getPrice()));
    onTap(widget(numbered("cz_item_btn", index)), [this, index] { onItemClicked(index); });
}

void RLayerRecharge::spreadItems() {
    const int count = static_cast<int>(_offers.size());
    // Both ends are read before the loop, which moves the very widgets they come from.
    const float left = widget(numbered("cz_item", 0))->getPositionX() + kShortRowInset;
    const float right = widget(numbered("cz_item", kItemPlaces - 1))->getPositionX() - kShortRowInset;
    for (int index = 0; index < kItemPlaces; ++index) {
        engine::Widget* item = widget(numbered("cz_item", index));
        item->setVisible(index < count);
        // With ends at 100 and 900, `left` is 150 and `right` is 850, so four offers stand at 150,
        // 383.3, 616.7 and 850. The division needs at least two offers, and the fifth place is
        // hidden.
        item->setPositionX(left + static_cast<float>(index) * (right - left) / static_cast<float>(count - 1));
    }
}

std::string RLayerRecharge::getRechargeItemTitle(int index, RechargeWindowType type) const {
    const model::RechargeItem item = itemOf(_offers.at(index));
    // An item without a positive id gives an empty title instead of an amount.
    return item.getId() > 0 ? amountWithUnit(item.getFeedback(), kCurrencies.at(type).name) : std::string();
}

void RLayerRecharge::onItemClicked(int index) {
    const model::Goods& goods = _offers[index];
    const model::RechargeItem item = itemOf(goods);
    if (!item.hasId()) {
        _game->showMessage(describe(MultiLanguage::EDescriptionType_NetTimeout));
    } else if (goods.getCurrencyType() == CurrencyType_BrokenChart) {
        // Worked out at the tap: 30 held and a price of 12 leave 18.
        const int left = _game->getUser().getBrokenChart() - goods.getPrice();
        // The callback holds the game and copies of the item and the figure but not `this`, so the
        // window may be closed before the purchase is answered.
        BuyHelper::buyGoodsbyID(goods.getId(), [game = _game, item, left](int) { creditPurchase(*game, item, left); });
    }
}

model::RechargeItem RLayerRecharge::itemOf(const model::Goods& goods) const {
    return _game->getGameCache()->getRechargeCache()->getRechargeItemByID(goods.getProductId());
}

/*
 * Fills the widget of one offer from its prop and goods records, then updates the parts that
 * depend on stock and choice. The constructor writes what stays fixed, such as pictures, texts and
 * price. After that the owner attaches its two handlers with `bind` and may call `showStock` and
 * `showChosen` as often as the state changes. Nothing here remembers stock or choice, so the owner
 * has to pass them in again after a change.
 */
#include "scenes/modes/props/PropItem.h"

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "model/Enums.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Texts.h"

using engine::child;
using engine::ImageView;
using engine::Text;

namespace {

constexpr int kLargestOneDigitCount = 9;
constexpr float kLongCountScale = 0.8F;

const char* backgroundOf(EPropType kind) {
    switch (kind) {
        case EPropType_Reward:
            return "select_prop/image_purple_background.png";
        case EPropType_Life:
            return "select_prop/image_green_background.png";
        default:
            return "select_prop/image_gray_background.png";
    }
}

}  // namespace

PropItem::PropItem(engine::Widget* widget, const PropOffer& offer)
    : _widget(widget), _propId(offer.prop.getId()), _kind(offer.kind()) {
    widget->setTag(_propId);
    widget->setVisible(true);
    // A special slot keeps the background of its layout. `backgroundOf` has no case for that kind
    // and would give it the gray one.
    if (_kind != EPropType_Special) {
        child<ImageView>(widget, "image_prop_background")->loadTexture(backgroundOf(_kind));
    }
    child<ImageView>(widget, "prop_image")->loadTexture(propPicture(offer.prop.getTag()));
    child<Text>(widget, "prop_name")->setString(offer.prop.getName());
    child<Text>(widget, "desc")->setString(withLineBreaks(offer.prop.getDescription()));

    addAwardAtlas();
    const bool costsGems = offer.goods.getCurrencyType() == CurrencyType_BrokenChart;
    child<ImageView>(widget, "prop_sell_type")->loadTexture(costsGems ? kBrokenChartFrame : kGoldFrame);
    child<Text>(widget, "prop_price")->setString(std::to_string(offer.goods.getPrice()));
}

void PropItem::bind(TapHandler choose, TapHandler buy) const {
    onTap(_widget, "select_background", std::move(choose));
    onTap(_widget, "button_buy", EnumSoundEffects_BuyProps, std::move(buy));
}

void PropItem::showStock(int count, bool allowed) const {
    child(_widget, "number_background")->setVisible(count > 0);
    // This is the widget that carries the `choose` handler, so hiding it is what stops the choice.
    // The buy button is left alone, and a prop that the mode refuses can still be bought.
    child(_widget, "select_background")->setVisible(count > 0 && allowed);
    auto* number = child<Text>(_widget, "number_have");
    number->setString("x" + std::to_string(count));
    // "x9" has full size and "x10" is drawn at 0.8. The scale is set in both cases because the
    // count can also fall back below ten.
    number->setScale(count > kLargestOneDigitCount ? kLongCountScale : 1);
}

void PropItem::showChosen(bool chosen) const {
    child(_widget, "select_status")->setVisible(chosen);
}

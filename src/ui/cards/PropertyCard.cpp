/*
 * Gives the property cards their common frame and text styling. `initCard` has to run first: it
 * loads the layout and sets the sheet, onto which `showAsLabel` puts its labels.
 */
#include "ui/cards/PropertyCard.h"

#include "engine/widgets/Text.h"
#include "scenes/helpers/Texts.h"
#include "scenes/helpers/UIUtils.h"

namespace {

constexpr float kLabelFontSize = 16;
constexpr float kLabelWidth = 350;
constexpr float kLabelLineHeight = 20;

}  // namespace

void PropertyCard::initCard(const std::string& layoutPath, std::string_view sheetName) {
    initLayout(layoutPath, sheetName);
    _sheet = widget(sheetName);
    bindCloseButton("button_close", Closing::Remove);
}

void PropertyCard::outlineTitles(std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) {
        UIUtils::enableOutline(widget<engine::Text>(name), kInkColor, 1);
    }
}

// Each call adds a label and removes none, so a second call for the same name would draw over the
// first.
void PropertyCard::showAsLabel(std::string_view name, std::string text) const {
    auto* place = widget<engine::Text>(name);
    place->setString({});
    const auto label = engine::Label::create(std::move(text), kGameFont, kLabelFontSize);
    label->setMaxLineWidth(kLabelWidth);
    label->setLineHeight(kLabelLineHeight);
    label->setTextColor(kInkColor);
    label->setAnchorPoint(place->getAnchorPoint());
    // The text widget may sit deeper in the layout than the sheet, so its anchor goes through
    // world space into the sheet's coordinates. With the same anchor point, the label then grows
    // from the same spot.
    label->setPosition(_sheet->convertToNodeSpace(place->convertToWorldSpace(place->getAnchorPointInPoints())));
    _sheet->addChild(label);
}

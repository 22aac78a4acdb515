/*
 * Shows the description of one item on a card. Creation leads to `init`, which asks `describeItem`
 * for the data, builds the sheet and then fills its widgets by name. The data is fetched first, so
 * an unknown item fails before any layout is loaded, and filling needs the sheet that `initUI`
 * sets up.
 */
#include "ui/cards/RLayerEquipProperty.h"

#include <algorithm>

#include "core/RGame.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "net/stores/Catalogue.h"
#include "net/stores/GameCache.h"
#include "net/stores/GoodsCache.h"
#include "scenes/helpers/Pictures.h"
#include "ui/cards/ItemDescription.h"

namespace {

constexpr std::size_t kSourceRows = 4;

}  // namespace

engine::Ref<RLayerEquipProperty> RLayerEquipProperty::create(int id, GoodsType type) {
    return engine::makeInitialised<RLayerEquipProperty>(id, type);
}

// Goods are a step removed from the item: the goods record names the product's id and type, and
// these lead to the other overload. A goods id that is not found yields null here, a product of
// another type does so there.
engine::Ref<RLayerEquipProperty> RLayerEquipProperty::create(int goodsId) {
    const model::Goods* goods =
        store::findFilled(*RGame::getInstance()->getGameCache()->getGoodsCache()->getGoods(), goodsId);
    return goods ? create(goods->getProductId(), static_cast<GoodsType>(goods->getType())) : nullptr;
}

bool RLayerEquipProperty::init(int id, GoodsType type) {
    const std::optional<ItemDescription> item = describeItem(id, type, *RGame::getInstance()->getGameCache());
    if (!item) {
        return false;
    }
    initUI();
    showEquipInfos(*item);
    return true;
}

void RLayerEquipProperty::initUI() {
    initCard("equip_property/equip_property.csb", "equip_back");
    outlineTitles({"title", "pinji", "current_level", "next_level", "next_title", "source_title", "history_title"});
}

void RLayerEquipProperty::showEquipInfos(const ItemDescription& item) {
    // Every text put through here has its markers turned into breaks.
    const auto put = [this](std::string_view name, const std::string& text) {
        widget<engine::Text>(name)->setString(withMarkedLineBreaks(text));
    };
    put("title", item.name);
    put("pinji", item.quality);
    put("current_level", item.quality);
    put("current_desc", item.effect);
    put("next_level", item.nextQuality);
    // This is filled even without a next quality, as it then holds the maximum-level text. The
    // medal beside it is hidden in that case.
    put("next_desc", item.nextEffect);
    widget("next_medal")->setVisible(!item.nextQuality.empty());

    showAsLabel("history_desc", withMarkedLineBreaks(item.story));
    // The layout has four source rows, numbered from 1, so index 0 fills "source_1" and
    // "source_1_desc". With six sources the last two are left out; with two, rows 3 and 4 keep the
    // visibility that the layout gives them.
    for (std::size_t line = 0; line < std::min(item.sources.size(), kSourceRows); ++line) {
        const std::string row = "source_" + std::to_string(line + 1);
        widget(row)->setVisible(true);
        showAsLabel(row + "_desc", withMarkedLineBreaks(item.sources[line]));
    }
    showPictureIfPresent(widget<engine::ImageView>("image"), item.picture);
}

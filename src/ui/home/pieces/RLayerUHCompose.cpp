/*
 * Builds the result card in one of two forms: a single frame for an unlock, or a left and a right
 * frame that compare an upgrade's before and after. Each init first calls initUI, which loads the
 * layout and picks the form, and then fills the widgets of that form. Pictures, names and effects
 * are read from the stores by the entry's id, while a head image's quality is worked out from the
 * entry.
 */
#include "ui/home/pieces/RLayerUHCompose.h"

#include "core/RGame.h"
#include "core/text/Placeholders.h"
#include "core/util/StrTool.h"
#include "core/util/Tools.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "scenes/helpers/Pictures.h"
#include "ui/cards/ItemDescription.h"
#include "ui/home/pieces/PieceCustom.h"

namespace {

/// Puts an effect text on one line.
std::string alterString(const std::string& effect) {
    // The bare "$" is also the start of the other two keys, so it stands last.
    return fillPlaceholders(effect, {{"$N", ""}, {"$Q", ""}, {"$", ","}});
}

}  // namespace

engine::Ref<RLayerUHCompose> RLayerUHCompose::create(const PieceCustom& entry) {
    return engine::makeInitialised<RLayerUHCompose>(entry);
}

engine::Ref<RLayerUHCompose> RLayerUHCompose::create(const PieceCustom& entry, bool unlock) {
    return engine::makeInitialised<RLayerUHCompose>(entry, unlock);
}

bool RLayerUHCompose::init(const PieceCustom& entry) {
    // Equipment has no upgrade form, so its card uses the unlock layout throughout.
    initUI(true);
    showEquipCompose(entry);
    return true;
}

bool RLayerUHCompose::init(const PieceCustom& entry, bool unlock) {
    initUI(unlock);
    showHeadImageCompose(entry, unlock);
    return true;
}

void RLayerUHCompose::showEquipCompose(const PieceCustom& entry) {
    // The store must know the id, since the result is dereferenced at once. The same holds for
    // head images below.
    const model::Equip& equip = *RGame::getInstance()->getGameCache()->getEquipCache()->getEquipById(entry.id());
    showItem("com_unlock_", equipPicture(equip.getTag()), equip.getName(), equip.getQuality());
    setText("com_ult_name", equip.getName());
    setText("after_effect_txt", StrTool::replaceAll(equip.getProperty(), "$Q", ","));
}

void RLayerUHCompose::showHeadImageCompose(const PieceCustom& entry, bool unlock) {
    const model::HeadImage& headImage =
        *RGame::getInstance()->getGameCache()->getHeadImageCache()->getHeadImageById(entry.id());
    const std::string picture = headImagePicture(headImage.getTag());
    // An unlock leaves the item at the entry's own quality, while an upgrade reaches the next one.
    // Passing an entry already refreshed after an upgrade would show one quality too many.
    const std::string reached = unlock ? entry.quality : Tools::qualityStringUpgrade(entry.quality);
    if (unlock) {
        showItem("com_unlock_", picture, headImage.getName(), reached);
        setText("com_ult_name", headImage.getName());
    } else {
        // The left frame shows the quality before the step, the right one the quality reached.
        showItem("com_left_", picture, headImage.getName(), entry.quality);
        showItem("com_right_", picture, headImage.getName(), reached);
        setText("com_c_name", headImage.getName());
        widget<engine::ImageView>("com_c_quality")->loadTexture(qualityFrame(reached));
        setText("before_effect_txt", alterString(effectAtQuality(headImage, entry.quality)));
    }
    // Both forms share this widget; only the upgrade form also fills before_effect_txt.
    setText("after_effect_txt", alterString(effectAtQuality(headImage, reached)));
}

void RLayerUHCompose::initUI(bool unlock) {
    addEvaluationAtlas();
    // The widget lookups below need the loaded layout.
    initLayout("uh_compose/compose.csb", "compose/compose_bg");
    bindCloseButton("compose_close_btn", Closing::Remove);
    bindCloseButton("compose_sure_btn", Closing::Remove);
    // The two groups get opposite values, so the card does not depend on the visibility saved in
    // the layout.
    for (const char* name : {"compose_unlock", "com_unlock_bg"}) {
        widget(name)->setVisible(unlock);
    }
    for (const char* name : {"com_left_bg", "com_right_bg", "before_effect", "compose_column"}) {
        widget(name)->setVisible(!unlock);
    }
}

void RLayerUHCompose::showItem(const std::string& prefix, const std::string& picture, const std::string& name,
                               const std::string& quality) {
    // The prefix selects the frame: "com_left_" leads to com_left_pic, com_left_quality and
    // com_left_name.
    widget<engine::ImageView>(prefix + "pic")->loadTexture(picture);
    widget<engine::ImageView>(prefix + "quality")->loadTexture(qualityFrame(quality));
    setText(prefix + "name", name);
}

void RLayerUHCompose::setText(const std::string& name, std::string text) {
    widget<engine::Text>(name)->setString(std::move(text));
}

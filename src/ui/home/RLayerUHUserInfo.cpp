/*
 * Fills one panel from the user record: head image, name, power, level, worn equipment and
 * modifier sums. The panel is loaded once in init, and updateWindow then rewrites its widgets from
 * the record as it stands, so it can be repeated without building anything anew. Widgets are
 * looked up by name paths below _infoPanel, so the strings here must match the layout.
 */
#include "ui/home/RLayerUHUserInfo.h"

#include "core/RGame.h"
#include "core/util/StrTool.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "net/stores/EquipCache.h"
#include "play/modifiers/GameFactor.h"
#include "play/modifiers/GameHelper.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Texts.h"
#include "ui/home/Gauge.h"
#include "ui/home/WornEquips.h"
#include "ui/rules/LevelProgress.h"
#include "ui/rules/WholeNumbers.h"

using engine::child;
using engine::ImageView;

engine::Ref<RLayerUHUserInfo> RLayerUHUserInfo::create() {
    return engine::makeInitialised<RLayerUHUserInfo>();
}

bool RLayerUHUserInfo::init() {
    // Has to come before updateWindow, whose lookups start from this panel.
    _infoPanel = addPanel("uh_personal_info/personal_info.csb", "panel_info", {"panel_info"});
    updateWindow();
    return true;
}

void RLayerUHUserInfo::updateWindow() {
    const model::User& user = RGame::getInstance()->getUser();
    child<ImageView>(_infoPanel, "headImage_back/head_image")
        ->loadTexture(headImagePicture(user.getCurrentHeadImage()));
    setText("name_back/user_name", describe(MultiLanguage::EDescriptionType_GameID, {{"$NO", user.getId()}}));
    // Power keeps one decimal: 12.34 appears as 12.3.
    setText("zhanli_back/zhanli",
            describe(MultiLanguage::EDescriptionType_GamePower, {{"$NO", StrTool::sprintf("%.1f", user.getPower())}}));
    showLevel(user);
    showWornEquips(user);
    showModifiers(user);
}

void RLayerUHUserInfo::showLevel(const model::User& user) {
    // The bar and the text below it both come from this one result, so they cannot disagree.
    const LevelProgress progress =
        levelProgress(RGame::getInstance()->getLevelExpTable(), user.getLevel(), user.getExperience());
    setText("lv", "lv." + std::to_string(user.getLevel()));
    showGauge(child<engine::LoadingBar>(_infoPanel, "exp_back/exp_bar"), "exp_end_line", progress.ratio);
    setText("exp_back/level_percnet", std::to_string(progress.gained) + " / " + std::to_string(progress.needed));
}

void RLayerUHUserInfo::showWornEquips(const model::User& user) {
    int frame = 0;
    // The order of this list, not the slots' numeric values, picks the frame: the flower goes to
    // dec_back1 and the light effect to dec_back5.
    for (const int slot : {EquipCache::EquipType_Flower, EquipCache::EquipType_Skin, EquipCache::EquipType_Note,
                           EquipCache::EquipType_GameBack, EquipCache::EquipType_LightEffect}) {
        child<ImageView>(_infoPanel, "dec_back" + std::to_string(++frame) + "/item_pic")
            ->loadTexture(wornEquipPicture(user, slot));
    }
}

void RLayerUHUserInfo::showModifiers(const model::User& user) {
    const GameFactor sum = *GameHelper::getUserHeadsAndEquipsGameFactor(&user);
    int frame = 0;
    // The braces form one initializer list, so the pairs must share a type: what wholePart and
    // wholePercent return has to match the type of life_limit_up.
    for (const auto& [text, number] : {
             std::pair(MultiLanguage::EDescriptionType_BuffHP, sum.life_limit_up),
             std::pair(MultiLanguage::EDescriptionType_BuffDefend, wholePart(sum.life_loss_factor)),
             std::pair(MultiLanguage::EDescriptionType_BuffGold, wholePercent(sum.gold_factor)),
             std::pair(MultiLanguage::EDescriptionType_BuffExp, wholePercent(sum.exp_factor)),
         }) {
        // Frames count from 1, so the third pair, gold, lands in buff_back_3/buff_text_3.
        const std::string index = std::to_string(++frame);
        setText("buff_back_" + index + "/buff_text_" + index, describe(text, {{"$NO", number}}));
    }
}

void RLayerUHUserInfo::setText(const std::string& path, std::string text) {
    child<engine::Text>(_infoPanel, path)->setString(std::move(text));
}

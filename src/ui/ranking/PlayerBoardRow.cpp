/*
 * Fills the rows of the power, level and challenge boards from the user store. The row's action
 * needs only the user's id and is bound first; the portrait, the worn equipment and the board's
 * own value follow once the user is found. Panels are looked up by name in the row, and the value
 * panels are only ever switched on here, so a row has to come fresh from its template. Tap
 * handlers keep the id and look the user up again.
 */
#include "ui/ranking/PlayerBoardRow.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/RGame.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "model/GateIndex.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/UserCache.h"
#include "play/modifiers/GameHelper.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "ui/ranking/RankingRow.h"
#include "ui/rules/WholeNumbers.h"

using engine::child;
using engine::ImageView;
using engine::Text;
using engine::Widget;

namespace {

constexpr engine::Size kEquipPictureSize{39, 39};

// Ties a panel of the row to an entry of the user's worn equipment: the slot is used as an index
// into getCurrentEquip.
struct EquipPanel {
    const char* name;
    EquipCache::EquipType slot;
};

// The names are lookup keys for the row's children and must match the layout letter for letter.
constexpr std::array<EquipPanel, 5> kEquipPanels = {{
    {"panel_flower", EquipCache::EquipType_Flower},
    {"panel_track", EquipCache::EquipType_Skin},
    {"panel_note", EquipCache::EquipType_Note},
    {"panel_backgound", EquipCache::EquipType_GameBack},
    {"panel_effect", EquipCache::EquipType_LightEffect},
}};

void showSmallPicture(Widget* panel, const std::string& file) {
    auto* picture = child<ImageView>(panel, "image_equipment");
    picture->loadTexture(file);
    picture->setNineSliceEnabled(false);
    // The size is set last, so that neither the loaded texture nor the nine-slice switch decides
    // it.
    picture->setContentSize(kEquipPictureSize);
}

void showValue(Widget* panel, std::string text) {
    panel->setVisible(true);
    child<Text>(panel, "text_value")->setString(std::move(text));
}

void showBonuses(Widget* panel, const model::User& user) {
    const std::shared_ptr<GameFactor> bonus = GameHelper::getUserHeadsAndEquipsGameFactor(&user);
    const auto put = [panel](const char* name, int value) {
        child<Text>(panel, name)->setString(std::to_string(value) + " %");
    };
    panel->setVisible(true);
    // The first three are factors that wholePercent turns into whole numbers; the life limit is
    // passed on as it stands.
    put("text_buff_gold", wholePercent(bonus->gold_factor));
    put("text_buff_exp", wholePercent(bonus->exp_factor));
    put("text_buff_loss", wholePercent(bonus->life_loss_factor));
    put("text_buff_limit", bonus->life_limit_up);
}

// Other types, such as the collection board, match no branch and leave the value panels as the
// layout has them.
void showBoardValue(Widget* row, const model::User& user, RankingType type) {
    if (type == RankingType_Power) {
        showValue(child(row, "panel_power"), std::to_string(wholePart(user.getPower())));
    } else if (type == RankingType_Level) {
        showBonuses(child(row, "panel_level"), user);
    } else if (type == RankingType_Challenge) {
        showValue(child(row, "panel_challenge"), challengeProgressText(user.getCurrentChallengeGate()));
    }
}

const model::User* liveUser(int userId) {
    return RGame::getInstance()->getGameCache()->getUserCache()->getLiveUser(userId);
}

// The user is looked up at the moment of the tap, since the store may have changed after the row
// was filled. If he is no longer there, the tap does nothing.
void showUserInfos(engine::Node* cardParent, int userId) {
    if (const model::User* user = liveUser(userId)) {
        openUserCard(cardParent, *user);
    }
}

}  // namespace

void showPlayerInRow(Widget* row, const model::User& user, engine::Node* cardParent) {
    auto* portrait = child<ImageView>(row, "button_image");
    showPortraitOf(user, portrait, row);
    onTap(portrait, [cardParent, userId = user.getId()] { showUserInfos(cardParent, userId); });
    child(row, "VIP")->setVisible(user.getVipLevel() != 0);
    child<Text>(row, "text_level")->setString("LV." + std::to_string(user.getLevel()));
    child<Text>(row, "text_name")->setString(user.getNickname());
}

void showWornEquips(Widget* row, const model::User& user) {
    showSmallPicture(child(row, "panel_headimage"), headImagePicture(user.getCurrentHeadImage()));
    const std::vector<int>& worn = user.getCurrentEquip();
    for (const EquipPanel& panel : kEquipPanels) {
        // A list shorter than the slot leaves the panel's laid-out picture alone: with 3 entries,
        // only slots 0 to 2 are filled.
        if (panel.slot < std::ssize(worn)) {
            showSmallPicture(child(row, panel.name), equipPicture(worn[panel.slot]));
        }
    }
}

void initRankingAItem(Widget* row, int place, int userId, RankingType type, engine::Node* cardParent) {
    bindFriendAction(child<ImageView>(row, "button_action"), userId);
    const model::User* user = liveUser(userId);
    if (user == nullptr) {
        return;
    }
    child(row, "image_my_item_bg")->setVisible(userId == RGame::getInstance()->getUser().getId());
    // Places count from 0 here but from 1 in showRankingPlace, so place 0 becomes 1 and gets the
    // first medal.
    showRankingPlace(child<ImageView>(row, "rankingLable"), child<Text>(row, "front_ranking"), place + 1);
    showPlayerInRow(row, *user, cardParent);
    showWornEquips(row, *user);
    showBoardValue(row, *user, type);
}

std::string challengeProgressText(int gateIndex) {
    // The lower bound turns 0 into gate 1. The upper one stays a whole chapter below the largest
    // int, so adding up to a chapter's gates to the index cannot overflow.
    const int index = std::clamp(gateIndex, 1, std::numeric_limits<int>::max() - model::kGatesPerChapter);
    return std::to_string(model::chapterOfGate(index)) + "-" + std::to_string(model::gateNumberOfGate(index));
}

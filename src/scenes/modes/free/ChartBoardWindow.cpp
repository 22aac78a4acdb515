/*
 * Shows a chart's board as a list, friends or world, with the song's credits beside it. Each
 * opening or change of tab reads the board from the stores again and rebuilds the rows, so a
 * change made by a friend action is seen at the next fill. The board and its users are not
 * requested here: they have to be in the stores before the window opens, and a player who is not
 * there gets no row.
 */
#include "scenes/modes/free/ChartBoardWindow.h"

#include "core/RGame.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Lookup.h"
#include "net/stores/EquipCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/MusicCache.h"
#include "net/stores/RankingsCache.h"
#include "net/stores/UserCache.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/ScoreMarks.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/hub/UserInfoDisplay.h"
#include "scenes/modes/free/ChartBoard.h"
#include "ui/ranking/RankingRow.h"

using engine::child;
using engine::ImageView;
using engine::Text;

namespace {

constexpr float kSeveralNamesScale = 0.8F;

GameCache& stores() {
    return *RGame::getInstance()->getGameCache();
}

/// Fills the row's slots `prefix` + 0, 1 and so on, as far as it has them, and hides the rest.
void showPictures(engine::Widget* row, const std::string& prefix, const std::vector<std::string>& pictures) {
    // Slots are found by probing names until one is missing. With daoju0 to daoju2 and two
    // pictures, the third slot is hidden; pictures beyond the last slot are dropped.
    for (std::size_t index = 0; auto* slot = engine::findChild(row, prefix + std::to_string(index)); ++index) {
        slot->setVisible(index < pictures.size());
        if (index < pictures.size()) {
            child<ImageView>(slot, "image")->loadTexture(pictures[index]);
        }
    }
}

void showBelongings(engine::Widget* row, const model::User& user) {
    std::vector<std::string> props;
    for (const int id : user.getProps()) {
        props.push_back(propPicture(id));
    }
    showPictures(row, "daoju", props);

    // The head image takes the first slot, so equipment starts at zhuangbei1. Hit sounds and ids
    // without a record are left out and leave no gap.
    std::vector<std::string> worn{headImagePicture(user.getCurrentHeadImage())};
    for (const int id : user.getCurrentEquip()) {
        const model::Equip* equip = store::find(*stores().getEquipCache()->getEquipsAllInOneMap(), id);
        if (equip != nullptr && equip->hasId() && equip->getType() != EquipCache::EquipType_HitSound) {
            worn.push_back(equipPicture(equip->getTag()));
        }
    }
    showPictures(row, "zhuangbei", worn);
}

void showNames(Text* label, const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += name + " ";
    }
    label->setString(text);
    // The scale is set in both cases, since the same label serves one song after another.
    label->setScale(names.size() > 1 ? kSeveralNamesScale : 1);
}

}  // namespace

// Takes the window out of its own layout file and keeps a reference to it in _root, beside the
// scene's layout that has it as a child. _root has to be declared before _list, because the list
// is looked up inside it.
ChartBoardWindow::ChartBoardWindow(engine::Widget* sceneLayout)
    : _root(engine::takeChild(engine::loadLayout("ranking/ranklist_layout.csb").get(), "black_background")),
      _list(child<engine::ListView>(_root.get(), "ranklist_list")) {
    _root->setVisible(false);
    child(sceneLayout, "background")->addChild(_root, kOrderUnderUserBar - 1);
    UIUtils::adaptNode(child(_root.get(), "ranklist_background"));
    _list->setItemTemplate(child(_list, "ranklist_exp"));
    onTap(_root.get(), "button_ranklist_close", [this] { closeRankListLayout(); });
    onSilentTap(_root.get(), "button_friend_ranklist", [this] { showFriendOrWolrdRankList(ERankType_Friend); });
    onSilentTap(_root.get(), "button_world_ranklist", [this] { showFriendOrWolrdRankList(ERankType_World); });
}

void ChartBoardWindow::showFriendOrWolrdRankList(ERankType type) {
    const model::RankingA& board = *stores().getRankingsCache()->getSchemesCache();
    const auto& entries = type == ERankType_Friend ? board.getFriends() : board.getWorld().getTop();
    _root->setVisible(true);
    child<engine::Button>(_root.get(), "button_friend_ranklist")->setHighlighted(type == ERankType_Friend);
    child<engine::Button>(_root.get(), "button_world_ranklist")->setHighlighted(type == ERankType_World);
    child(_root.get(), "noRanking")->setVisible(entries.empty());

    _list->removeAllItems();
    int place = 0;
    for (const model::RankingItemA& entry : entries) {
        // The place is counted before the user is looked up, so a skipped player still uses up a
        // rank: if the second of three is not in the store, the rows read 1 and 3.
        ++place;
        if (const model::User* user = stores().getUserCache()->getLiveUser(entry.getUserId())) {
            addRow(place, entry, *user);
        }
    }
    // The song follows from the board's own chart id and not from the shelf, so credits and rows
    // belong together even when the shelf has turned since the fetch.
    showCredits(*stores().getMusicCache()->getMusicBySchemeId(board.getObjectId()));
}

void ChartBoardWindow::addRow(int place, const model::RankingItemA& entry, const model::User& user) {
    RGame& game = *RGame::getInstance();
    engine::Widget* row = _list->pushBackTemplateItem();
    row->setTag(user.getId());
    child(row, "image_my_item_bg")->setVisible(user.getId() == game.getUser().getId());
    showRankingPlace(child<ImageView>(row, "rank_lable"), child<Text>(row, "rank_lable_fnt"), place);
    showPortraitOf(user, child<ImageView>(row, "headimage"), row);
    child(row, "vip_lable")->setVisible(user.getVipLevel() > 0);
    child<Text>(row, "level")->setString("LV." + std::to_string(user.getLevel()));
    child<Text>(row, "ranklist_username")->setString(user.getNickname());
    child<Text>(row, "ranklist_score")->setString(std::to_string(entry.getScore()));
    child<Text>(row, "ranklist_tech_score")->setString(accuracyText(entry.getSpecialtyScore()));
    showBadge(child<ImageView>(row, "combo/image"), entry.getHonor());
    showBelongings(row, user);

    // The user is captured by value, since the tap comes after this call and the store's record
    // may have changed by then.
    onSilentTap(row, "headimage", [this, user] { showUserInfos(user); });
    bindFriendAction(child<ImageView>(row, "image_status"), user.getId(),
                     [&game, id = user.getId()] { enterNewFriendOnBoards(stores(), game.getUser(), id); });
}

void ChartBoardWindow::showCredits(const model::Music& song) const {
    engine::Widget* panel = child(_root.get(), "music_background");
    child<Text>(panel, "musicname")->setString(song.getName() + "(BPM:" + std::to_string(song.getBpm()) + ")");
    showNames(child<Text>(panel, "zuoquren"), song.getComposer());
    showNames(child<Text>(panel, "bianquren"), song.getArranger());
    showNames(child<Text>(panel, "zuociren"), song.getLyricist());
    showNames(child<Text>(panel, "yanchangzhe"), song.getSinger());
    child<ImageView>(panel, "music_pic")->loadTexture(song.hasId() ? songPicture(song.getTag()) : "");
}

void ChartBoardWindow::showUserInfos(const model::User& user) const {
    openUserCard(_root.get(), user);
}

void ChartBoardWindow::closeRankListLayout() const {
    _root->setVisible(false);
}

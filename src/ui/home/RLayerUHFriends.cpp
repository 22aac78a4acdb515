/*
 * Builds a list of friends and a list of gifts from ids in the friend store, and shows one of them
 * at a time. Rows need user records, so both builders go through withUsers, which asks the server
 * for missing ones first. Adding a friend leads from an input box through a server request to the
 * same appendFriend that fills the list at the start. Callbacks that reach the tab's widgets after
 * a wait are wrapped in whileAlive, since the tab may be gone by then.
 */
#include "ui/home/RLayerUHFriends.h"

#include <algorithm>

#include "core/RGame.h"
#include "core/util/StrTool.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/TextField.h"
#include "net/client/RemoterServers.h"
#include "net/stores/FriendCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/UserCache.h"
#include "scenes/flow/ForeverUICom.h"
#include "scenes/helpers/Taps.h"
#include "ui/boxes/Prompts.h"
#include "ui/guide/RUIComGuide.h"
#include "ui/home/FriendRows.h"
#include "ui/rules/RankingUtils.h"

using engine::child;
using engine::ListView;
using engine::whileAlive;

namespace {

constexpr int kGuideAddFriend = 40;

GameCache& stores() {
    return *RGame::getInstance()->getGameCache();
}

// The int that the server call passes back is ignored: the friend store tells whether the
// friendship now exists, and if not, nothing is added. The boards are updated here, outside the
// tab's own callback, so this doesn't depend on the tab still being open when the answer comes.
void requestFriendship(int id, const std::function<void(int id)>& added) {
    RGame::getInstance()->getRemoteServers()->addFriend(id, [id, added](int) {
        if (stores().getFriendCache()->isFriend(id)) {
            RankingUtils::enterFriendOnPlayerBoards(RGame::getInstance()->getUser(), id, stores());
            added(id);
        }
    });
}

// The two pictures swap roles: the selected page's button rests on the pressed picture and shows
// the plain one under a finger, the other button the reverse.
void markPageButton(engine::Button* button, const std::string& picture, bool selected) {
    const std::string plain = picture + ".png";
    const std::string pressed = picture + "_pressed.png";
    button->loadTextures(selected ? pressed : plain, selected ? plain : pressed);
}

}  // namespace

engine::Ref<RLayerUHFriends> RLayerUHFriends::create() {
    return engine::makeInitialised<RLayerUHFriends>();
}

bool RLayerUHFriends::init() {
    _friendsPanel = addPanel("uh_friends/friends.csb", "panel_friends",
                             {"panel_buttons", "button_add_friend", "listview_donates", "listview_friends"});
    _buttonsPanel = child(_friendsPanel, "panel_buttons");
    dockBar(_buttonsPanel, kTopLine);
    _addButton = child(_friendsPanel, "button_add_friend");
    onTap(_addButton, [this] { addFriend(); });

    _friendList = child<ListView>(_friendsPanel, "listview_friends");
    // The sample row lies inside the list, so it must become the template before the list is
    // emptied.
    _friendList->setItemTemplate(child(_friendList, "panel_friend_item/node_friend_item/panel_ranking_item"));
    _friendList->removeAllItems();
    _giftList = child<ListView>(_friendsPanel, "listview_donates");
    _giftList->setItemTemplate(child(_giftList, "panel_donate_item"));
    _giftList->removeAllItems();

    initFriendList();
    initFriendDonates();
    // Comes last: when the users are already in the store, the two calls above append their rows
    // at once, and showPage then settles which list and empty label are visible.
    initTagButtons();
    return true;
}

void RLayerUHFriends::doVisible() {
    RLayerUserHomeBase::doVisible();
    guideLayout();
}

void RLayerUHFriends::initFriendList() {
    const std::vector<int> friendIds = stores().getFriendCache()->getFriendsId();
    withUsers(friendIds, [this, friendIds] {
        for (const int id : friendIds) {
            appendFriend(id);
        }
    });
}

void RLayerUHFriends::initFriendDonates() {
    FriendCache& friends = *stores().getFriendCache();
    // Both kinds of giver share one list, and position alone tells them apart: with 2 ids from the
    // first store list and 3 from the second, indexes 0 and 1 pass received as false, 2 to 4 as
    // true.
    std::vector<int> givers = *friends.getNotFriendReceived();
    const std::size_t waitingCount = givers.size();
    givers.insert(givers.end(), friends.getFriendReceived()->begin(), friends.getFriendReceived()->end());
    withUsers(givers, [this, givers, waitingCount] {
        for (std::size_t index = 0; index < givers.size(); ++index) {
            appendGift(givers[index], index >= waitingCount);
        }
    });
}

void RLayerUHFriends::initTagButtons() {
    onSilentTap(_buttonsPanel, "button_friends", [this] { showPage(true); });
    onSilentTap(_buttonsPanel, "button_donated", [this] { showPage(false); });
    showPage(true);
}

void RLayerUHFriends::withUsers(std::vector<int> ids, std::function<void()> step) {
    // Only the unknown ids are requested; the step keeps its own full list. With no unknown id, or
    // no ids at all, the step runs before withUsers returns.
    std::erase_if(ids, [](int id) { return stores().getUserCache()->getUser(id) != nullptr; });
    if (ids.empty()) {
        step();
    } else {
        RGame::getInstance()->getRemoteServers()->getUsers(ids,
                                                           whileAlive(this, [step = std::move(step)](int) { step(); }));
    }
}

void RLayerUHFriends::appendFriend(int id) {
    // A row's tag holds the friend's id, so a friend who is already listed gets no second row.
    const std::vector<engine::Widget*> rows = _friendList->getItems();
    if (std::any_of(rows.begin(), rows.end(), [id](const engine::Widget* row) { return row->getTag() == id; })) {
        return;
    }
    engine::Widget* item = _friendList->pushBackTemplateItem();
    item->setTag(id);
    initFriendItem(item, id);
    updateEmptyStates();
}

void RLayerUHFriends::appendGift(int giverId, bool received) {
    // The server may not know a giver even after the request; that gift then gets no row and
    // doesn't count for the empty label.
    if (const model::User* giver = stores().getUserCache()->getUser(giverId)) {
        initDonatedsItem(_giftList->pushBackTemplateItem(), *giver, received);
        updateEmptyStates();
    }
}

void RLayerUHFriends::showPage(bool friends) {
    SoundEffectHelper::playEffect(EnumSoundEffects_CommonButton);
    _friendList->setVisible(friends);
    _giftList->setVisible(!friends);
    _addButton->setVisible(friends);
    markPageButton(child<engine::Button>(_buttonsPanel, "button_friends"), "uh_friends/button_friend", friends);
    markPageButton(child<engine::Button>(_buttonsPanel, "button_donated"), "uh_friends/button_friend_donates",
                   !friends);
    updateEmptyStates();
}

void RLayerUHFriends::updateEmptyStates() {
    // The list is also empty while its users are being fetched, so the store is asked.
    const bool hasFriends = !stores().getFriendCache()->getFriendsId().empty();
    child(_friendsPanel, "no_friends")->setVisible(_friendList->isVisible() && !hasFriends);
    child(_friendsPanel, "no_gifts")->setVisible(_giftList->isVisible() && _giftList->getItemCount() == 0);
}

void RLayerUHFriends::addFriend() {
    RUIComGuide::removeGuideCircle(_addButton);
    RLayerPop* box = RGame::getInstance()->getForeverUICom()->getInputMB();
    auto* field = child<engine::TextField>(box->getLeftButton()->getParent(), "input_back/input_text");
    field->setString("");
    const auto showRow = whileAlive(this, [this](int id) {
        appendFriend(id);
        // The new row is laid out before scrolling, so that the bottom already includes it.
        _friendList->doLayout();
        _friendList->scrollToBottom();
    });
    // The field is read when the player confirms, not when the box opens.
    box->setCallback(ifYes([field, showRow] { requestFriendship(StrTool::toInt(field->getString()), showRow); }));
    box->show();
}

void RLayerUHFriends::guideLayout() {
    RGame::getInstance()->getRUIComGuide()->showFirstTime(
        kGuideAddFriend, MultiLanguage::EDescriptionType_GuideHint_23,
        whileAlive(this, [this] { RUIComGuide::bindGuideCircle(_addButton); }));
}

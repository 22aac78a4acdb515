/*
 * Runs the ranking window: type buttons choose a board, and two more buttons switch between the
 * world's leaders and friends. Choosing a type marks its button, then either draws the kept board
 * or fetches the board, then the leaders missing from the user store, and only then draws. The
 * type and side on view are kept in _shownType and _showsWorld, which drawing compares and
 * updates. Server replies and taps are bound to the window's life, as they may come after it is
 * gone.
 */
#include "ui/ranking/RankingWindow.h"

#include <array>

#include "core/RGame.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Panel.h"
#include "net/client/RemoterServers.h"
#include "net/stores/GameCache.h"
#include "net/stores/RankingsCache.h"
#include "net/stores/UserCache.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/UIUtils.h"
#include "scenes/hub/UserInfoDisplay.h"
#include "ui/guide/RUIComGuide.h"
#include "ui/ranking/PlayerBoardRow.h"

using engine::child;

namespace {

constexpr int kGuideRanking = 39;

struct BoardButton {
    RankingType type;
    const char* name;
    const char* image;
    const char* chosenImage;
};

constexpr std::array<BoardButton, 4> kBoardButtons = {{
    {RankingType_Power, "button_ranking_power", "ranking/ranking_power.png", "ranking/ranking_power_pressed.png"},
    {RankingType_Level, "button_ranking_level", "ranking/ranking_level.png", "ranking/ranking_level_pressed.png"},
    {RankingType_Challenge, "button_ranking_challenge", "ranking/ranking_challenge.png",
     "ranking/ranking_challenge_pressed.png"},
    {RankingType_Collection, "button_ranking_collection", "ranking/ranking_collection.png",
     "ranking/ranking_collection_pressed.png"},
}};

// A board that was not fetched counts as empty. The list is returned as a copy, which syncUsers
// relies on when it erases from it.
std::vector<int> listedUsers(const GameCache& cache, RankingType type, bool world) {
    const model::RankingB* board = cache.getRankingsCache()->getRankingBCache(type);
    if (board == nullptr) {
        return {};
    }
    return world ? board->getWorld().getTop() : board->getFriends();
}

}  // namespace

std::shared_ptr<RankingWindow> RankingWindow::create(RGame* game) {
    auto window = std::make_shared<RankingWindow>();
    // init runs only after make_shared, because enable_shared_from_this gives out references only
    // once a shared_ptr owns the object, and init ties its handlers to the window's life.
    return window->init(game) ? window : nullptr;
}

RankingWindow::~RankingWindow() {
    if (_root) {
        _root->removeFromParent();
    }
}

bool RankingWindow::init(RGame* game) {
    _game = game;
    _root = engine::loadLayout("ranking/ranking.csb");
    _root->addChild(UserInfoDisplay::create(SceneIds::EScene_Main));
    _content = child(_root, "background/content");
    onTap(_content, "button_world", engine::whileAlive(this, [this] { showWorldRanking(true); }));
    onTap(_content, "button_friend", engine::whileAlive(this, [this] { showWorldRanking(false); }));
    _list = child<engine::ListView>(_content, "listview_ranking");
    // The row template is an item laid out inside the list, so it must be taken before the list is
    // emptied.
    _list->setItemTemplate(child(_list, "panel_ranking_item/node_ranking_item/panel_ranking_item"));
    _list->removeAllItems();
    UIUtils::adaptNode(_content, "panel_rankings");
    initTypeButtons();
    return true;
}

void RankingWindow::initTypeButtons() {
    for (const BoardButton& button : kBoardButtons) {
        onTap(child(_content, "panel_ranking_types"), button.name,
              engine::whileAlive(this, [this, type = button.type] { changeType(type); }));
    }
}

void RankingWindow::showRanking(RankingType type) {
    changeType(type);
}

void RankingWindow::changeType(RankingType type) {
    // This relies on the collection board being the last type that has a button.
    if (type > RankingType_Collection) {
        return;
    }
    markTypeButton(type);
    if (_game->getGameCache()->getRankingsCache()->isMayRefreshCache(type)) {
        syncRanking(type);
    } else {
        // A kept board asks for nothing. Users that a failed request left unknown keep their rows empty until the
        // board is fetched again.
        showRankingUI(type, _showsWorld);
    }
}

void RankingWindow::markTypeButton(RankingType type) const {
    for (const BoardButton& button : kBoardButtons) {
        // Both textures get the same image, so the chosen look does not change while the button is
        // pressed.
        const char* image = button.type == type ? button.chosenImage : button.image;
        child<engine::Button>(_content, button.name)->loadTextures(image, image);
    }
}

void RankingWindow::syncRanking(RankingType type) {
    // The status is not looked at: after a failed request, syncUsers works with whatever the cache
    // holds, which may be no board at all.
    _game->getRemoteServers()->getNormalRanking(type, engine::whileAlive(this, [this, type](int) { syncUsers(type); }));
}

void RankingWindow::syncUsers(RankingType type) {
    const GameCache& cache = *_game->getGameCache();
    std::vector<int> unknown = listedUsers(cache, type, true);
    // Only users without a live record are requested: for leaders 7, 9 and 12 with 9 known, the
    // request is for 7 and 12.
    std::erase_if(unknown, [&](int userId) { return cache.getUserCache()->getLiveUser(userId) != nullptr; });
    const auto showBoard = [this, type](int) {
        // The button is marked again, since another type may have been chosen while the requests
        // were under way. The mark then agrees with the board being shown.
        markTypeButton(type);
        showRankingUI(type, _showsWorld);
    };
    if (unknown.empty()) {
        // No request is needed, so the board is shown at once; the 0 merely fills the status
        // parameter, which showBoard ignores.
        showBoard(0);
    } else {
        _game->getRemoteServers()->getUsers(unknown, engine::whileAlive(this, showBoard));
    }
}

void RankingWindow::showWorldRanking(bool world) {
    child<engine::Panel>(_content, "ranking_user_types")
        ->setBackgroundImage(world ? "ranking/ranking_world.png" : "ranking/ranking_friend.png");
    // Before the first board there is nothing to redraw, and the choice is just kept for when one
    // arrives.
    if (_shownType) {
        showRankingUI(*_shownType, world);
    }
    // This must come after the redraw: showRankingUI compares the new side with the old value, and
    // setting it earlier would make the two equal and leave the old rows in place.
    _showsWorld = world;
}

void RankingWindow::showRankingUI(RankingType type, bool world) {
    // An empty _shownType equals no type, so the first board is drawn although _showsWorld starts
    // out true.
    if (type == _shownType && world == _showsWorld) {
        return;
    }
    _shownType = type;
    _showsWorld = world;
    _list->removeAllItems();
    int place = 0;
    for (const int userId : listedUsers(*_game->getGameCache(), type, world)) {
        // A user missing from the store still takes a row and a place, so the ranks below him stay
        // right. Cards open in _content, which holds the list and so outlives its rows.
        initRankingAItem(_list->pushBackTemplateItem(), place++, userId, type, _content);
    }
    // After the loop, place is the number of rows, so 0 means an empty board.
    child(_content, "text_empty")->setVisible(place == 0);
    guideLayout();
}

// Runs at the end of each redraw and keeps no flag of its own.
void RankingWindow::guideLayout() const {
    _game->getRUIComGuide()->showFirstTime(kGuideRanking, MultiLanguage::EDescriptionType_GuideHint_22);
}

/*
 * Fills the rows of a friend list and of a list of received donations. Both kinds show the player
 * through the same helper, with the current scene passed along. A tap on a donation's button asks
 * the server for it, and the reply greys the button and refreshes the player's figures.
 */
#include "ui/home/FriendRows.h"

#include "core/RGame.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "net/client/RemoterServers.h"
#include "net/stores/GameCache.h"
#include "net/stores/UserCache.h"
#include "scenes/flow/RScene.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Taps.h"
#include "ui/ranking/PlayerBoardRow.h"
#include "ui/ranking/RankingRow.h"

using engine::child;
using engine::ImageView;

namespace {

void markReceived(engine::Widget* button) {
    // Disabling keeps a donation from being asked for again by another tap.
    button->setEnabled(false);
    CommonUIHelper::graySprite(button, true);
}

void receiveDonate(engine::Widget* button, int giverId) {
    RGame* game = RGame::getInstance();
    // The reply is tied to the button, since the row can be gone before it arrives.
    game->getRemoteServers()->revceiveDonation(giverId, engine::whileAlive(button, [game, button](int) {
                                                   markReceived(button);
                                                   game->updateUserInfoDisplay();
                                               }));
}

}  // namespace

void initFriendItem(engine::Widget* item, int friendId) {
    // Bound before the user is looked up, so a friend missing from the cache still has a working
    // button on an otherwise unfilled row.
    bindFriendAction(child<ImageView>(item, "button_action"), friendId);
    const model::User* user = RGame::getInstance()->getGameCache()->getUserCache()->getUser(friendId);
    if (user == nullptr) {
        return;
    }
    showPlayerInRow(item, *user, RGame::getInstance()->getCurrentScene());
    showWornEquips(item, *user);
}

void initDonatedsItem(engine::Widget* item, const model::User& giver, bool received) {
    showPlayerInRow(item, giver, RGame::getInstance()->getCurrentScene());
    engine::Widget* button = child(item, "button_action");
    // Only the id is captured, because the giver reference may not last until the tap.
    onSilentTap(button, [button, id = giver.getId()] { receiveDonate(button, id); });
    // A donation taken earlier gets the same look as one taken just now.
    if (received) {
        markReceived(button);
    }
}

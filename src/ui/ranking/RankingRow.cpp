/*
 * Holds what the board rows share: the medal or number, the framed portrait, the action picture
 * and the user card. The action works as a loop: bindFriendAction chooses picture and handler from
 * the friend store, a tap sends a gift or asks about friendship, and the reply binds the picture
 * again from the store's new state. Replies may arrive after the row has gone, so the rebinding is
 * tied to the life of the picture.
 */
#include "ui/ranking/RankingRow.h"

#include "base/Log.h"
#include "core/RGame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Lookup.h"
#include "engine/widgets/Text.h"
#include "net/client/RemoterServers.h"
#include "net/stores/FriendCache.h"
#include "net/stores/GameCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/UserCache.h"
#include "scenes/helpers/CommonUIHelper.h"
#include "scenes/helpers/Pictures.h"
#include "scenes/helpers/Taps.h"
#include "scenes/helpers/Texts.h"
#include "ui/boxes/Prompts.h"
#include "ui/cards/RLayerUserInfoCard.h"

using engine::ImageView;

namespace {

constexpr int kMedalPlaces = 3;

// Touch is switched off first for each state, so a state without a handler cannot be tapped even
// if an earlier one had a handler.
void showAction(ImageView* action, const char* frame, TapHandler handler = {}) {
    engine::SpriteFrameCache::getInstance().addAtlas("ranking/ranking.plist");
    action->loadTexture(frame);
    action->setTouchEnabled(false);
    if (handler) {
        onTap(action, std::move(handler));
    }
}

// The reply's status is ignored, because the new picture is chosen from what the friend store says
// by then.
StatusCallback refresher(ImageView* action, int userId) {
    return engine::whileAlive(action, [action, userId](int) { bindFriendAction(action, userId); });
}

void giveFriendPower(ImageView* action, int userId) {
    RGame::getInstance()->getRemoteServers()->donateFriend(userId, refresher(action, userId));
}

void addFriend(ImageView* action, int userId, const std::function<void()>& friendAdded) {
    const model::User* user = RGame::getInstance()->getGameCache()->getUserCache()->getUser(userId);
    // A user missing from the store is asked about with an empty name.
    askToAddFriend(userId, user != nullptr ? user->getNickname() : std::string(),
                   [refresh = refresher(action, userId), friendAdded](int status) {
                       // This runs first and outside the guard that refresh carries, so it does
                       // not depend on the row still being there.
                       callIfSet(friendAdded);
                       refresh(status);
                   });
}

void doSomethings(ImageView* action, int userId, const std::function<void()>& friendAdded) {
    base::log("doSomething..");
    // Friendship is tested again at the tap, as it may have changed since the picture was bound.
    if (RGame::getInstance()->getGameCache()->getFriendCache()->isFriend(userId)) {
        giveFriendPower(action, userId);
    } else {
        addFriend(action, userId, friendAdded);
    }
}

}  // namespace

void showRankingPlace(ImageView* medal, engine::Text* number, int place) {
    // Place 3 loads "3.png" and hides the number; place 4 hides the medal and writes "4". A place
    // below 1 would ask for a medal picture too, so callers must count from 1.
    const bool hasMedal = place <= kMedalPlaces;
    medal->setVisible(hasMedal);
    number->setVisible(!hasMedal);
    if (hasMedal) {
        addAwardAtlas();
        medal->loadTexture("commom/panel_award/" + std::to_string(place) + ".png");
    } else {
        number->setString(std::to_string(place));
    }
}

void showPortraitOf(const model::User& user, ImageView* picture, engine::Node* row) {
    RGame* game = RGame::getInstance();
    const int headImageId = user.getCurrentHeadImage();
    picture->loadTexture(headImagePicture(headImageId));
    const model::HeadImage* headImage =
        store::find(*game->getGameCache()->getHeadImageCache()->getHeadImages(), headImageId);
    // A head image that the store lacks passes an empty quality.
    CommonUIHelper::setHeadFrameAndHeadFrameBack(
        game, user.getVipLevel(), user.getIsSuper(), headImage != nullptr ? headImage->getQuality() : "",
        engine::child<ImageView>(row, "headframe"), engine::child<ImageView>(row, "headframe_back"));
}

void bindFriendAction(ImageView* action, int userId, std::function<void()> friendAdded) {
    const RGame& game = *RGame::getInstance();
    const FriendCache& friends = *game.getGameCache()->getFriendCache();
    const auto act = [action, userId, friendAdded = std::move(friendAdded)] {
        doSomethings(action, userId, friendAdded);
    };
    // The order of the tests matters. The player himself comes first, or he would be offered
    // friendship with himself when his id is not among his friends. Whether a gift was already
    // made is asked only about friends.
    if (userId == game.getUser().getId()) {
        showAction(action, "ranking/muscle_can_not.png");
    } else if (!friends.isFriend(userId)) {
        showAction(action, "ranking/add_friend.png", act);
    } else if (friends.isDonated(userId)) {
        showAction(action, "ranking/muscle_donated.png");
    } else {
        showAction(action, "ranking/muscle_donate.png", act);
    }
}

void askToAddFriend(int userId, const std::string& nickname, StatusCallback added) {
    RGame& game = *RGame::getInstance();
    askPlayer(describe(MultiLanguage::EDescriptionType_AddFriend, {{"$friendName", nickname}}),
              [&game, userId, added = std::move(added)] { game.getRemoteServers()->addFriend(userId, added); });
}

void openUserCard(engine::Node* parent, const model::User& user) {
    RGame* game = RGame::getInstance();
    const auto card = RLayerUserInfoCard::create(game);
    parent->addChild(card);
    // The flag is true for friends and also for the player himself, who needs his own test here.
    card->show(user, user.getId() == game->getUser().getId() ||
                         game->getGameCache()->getFriendCache()->isFriend(user.getId()));
}

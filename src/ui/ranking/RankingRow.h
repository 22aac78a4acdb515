#pragma once

#include <functional>
#include <string>

#include "model/RecordsFwd.h"
#include "net/client/Callbacks.h"

namespace engine {
class ImageView;
class Node;
class Text;
}  // namespace engine

// What the rows of all boards have in common.

/// Places count from 1. The first three show a medal, and the others their number.
void showRankingPlace(engine::ImageView* medal, engine::Text* number, int place);

/// Fills the picture, and the row's "headframe" and "headframe_back".
void showPortraitOf(const model::User& user, engine::ImageView* picture, engine::Node* row);

/// Makes the picture the row's action: nothing for the player himself, a gift of stamina for a friend and an offer of
/// friendship for anyone else. It follows what it has done. `friendAdded` runs even when the row has gone by then.
void bindFriendAction(engine::ImageView* action, int userId, std::function<void()> friendAdded = {});

/// Puts the question, and sends the request on a yes. `added` may be empty.
void askToAddFriend(int userId, const std::string& nickname, StatusCallback added);

/// Adds the user's card to the parent.
void openUserCard(engine::Node* parent, const model::User& user);

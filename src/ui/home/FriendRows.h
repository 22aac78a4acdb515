#pragma once

#include "model/RecordsFwd.h"

namespace engine {
class Widget;
}

// The rows of the friends tab.

/// A friend whom the user store lacks gets only his gift button.
void initFriendItem(engine::Widget* item, int friendId);

void initDonatedsItem(engine::Widget* item, const model::User& giver, bool received);

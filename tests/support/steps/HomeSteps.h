#pragma once

#include "support/GameDriver.h"

// In the user home, all by real touches.

namespace support {

/// From any scene with a user bar. The tabs are "userinfo", "equip", "headimage", "score", "friend", "mail" and
/// "setting".
void openHomeTab(GameDriver& driver, const std::string& tab);

/// The card or row with this id in the list that is shown. Throws when there is none.
engine::Widget* homeItem(int id);
/// The ids of that list, in order.
std::vector<int> homeItemIds();
/// Taps a widget of that card or row, and waits for what follows.
void tapInHomeItem(GameDriver& driver, int id, std::string_view name);

void addFriendById(GameDriver& driver, int userId);

}  // namespace support

#pragma once

#include <map>
#include <string>
#include <vector>

class RGame;

namespace support {

/// What the client holds of the player, by name, so that a difference reads well.
using Holdings = std::map<std::string, std::string>;

/// Everything that a login's reply brings: amounts, progress, items, pieces, friends and gifts, and chart scores.
/// Trial charts end with the login, so they are taken out of the client first.
Holdings holdingsOf(RGame& game);

/// A line for each difference, as in "gold: 20 in the client, 25 on the server".
std::vector<std::string> differences(const Holdings& client, const Holdings& server);

}  // namespace support

#pragma once

#include <string>
#include <vector>

#include "support/GameDriver.h"

// The ways into the game that screen tests start with, all by real taps. Each starts the game when it has not been
// started, and ends with the main hub shown and no request in flight.

namespace support {

constexpr const char* kNewPlayerNickname = "Sprout";

enum class Guide {
    /// As a new player meets it.
    Fresh,
    /// Every step counts as shown, on the server too.
    Finished,
};

/// The panels that the hub opens after a login.
enum class StartPanels { Closed, Open };

/// Starts the game if need be and goes through the logo and any update, up to the bare start screen.
void reachStartScreen(GameDriver& driver);
/// From anywhere: logs out and waits for the choice between device and account.
void reachLoginChoice(GameDriver& driver);

/// Registers the driver's device and returns the new player's id.
int logInAsNewPlayer(GameDriver& driver, Guide guide = Guide::Finished,
                     const std::string& nickname = kNewPlayerNickname, StartPanels panels = StartPanels::Closed);
/// The account that is far along; its guide is finished. To set a scene, call `server().changeUser` first.
void logInAsSamplePlayer(GameDriver& driver, StartPanels panels = StartPanels::Closed);
/// Logs out, and in again as the same player, who then has what the server holds.
void logInAgain(GameDriver& driver);
/// The same, but the game is closed in between.
void comeBackAfter(GameDriver& driver, std::chrono::hours absence);

/// Logs in again, and tells where the client had booked something else than the server (see Holdings.h).
std::vector<std::string> differencesAfterLogin(GameDriver& driver);
/// The same, and fails the test if there is any.
void expectClientMatchesServer(GameDriver& driver);

}  // namespace support

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/GameDriver.h"

// Through the story's films, by real taps. Each of these ends when the scene after the film is shown.

namespace support {

/// From the hub, for a player who stands before a chapter: its title page and the opening film, which is skipped.
void openStoryChapter(GameDriver& driver);

/// Waits for a film and taps its skip button.
void skipFilm(GameDriver& driver);

/// Waits for a film, lets it run and returns its lines. `onLine` is called with each line's index while it is shown.
std::vector<std::string> watchFilm(GameDriver& driver, const std::function<void(int index)>& onLine = {});

}  // namespace support

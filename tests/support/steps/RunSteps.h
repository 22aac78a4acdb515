#pragma once

#include "support/GameDriver.h"

// Ways through the challenge mode and the activities, by real touches.

namespace support {

/// From the hub: enters the challenge mode, swipes to the chapter and opens its gate list.
void openChapter(GameDriver& driver, int chapterId);

/// In the gate list.
engine::Widget* gateItem(int gateNumber);
void selectGate(GameDriver& driver, int gateNumber);

/// In the gate list or the activity scene: taps start, also that of the prop selection when it opens.
void startRun(GameDriver& driver);

/// Plays song after song without a fault, until the score scene has opened. Returns the number of songs.
int playRunPerfectly(GameDriver& driver);

}  // namespace support

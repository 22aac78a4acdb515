#pragma once

#include "support/GameDriver.h"

// In the open prop selection.

namespace support {

/// The row or special slot of a prop. Throws when the prop is not offered.
engine::Widget* propItem(int propId);
/// Buys one, and agrees to the price.
void buyProp(GameDriver& driver, int propId);
/// Chooses an owned prop, or lets go of a chosen one.
void toggleProp(GameDriver& driver, int propId);

/// Taps start, and returns when the request has been answered or whatever stands in its way is shown.
void tapStart(GameDriver& driver);
/// Waits for the window, taps start and returns as soon as the change to the loading scene has been asked for.
void startFromPropSelection(GameDriver& driver);

}  // namespace support

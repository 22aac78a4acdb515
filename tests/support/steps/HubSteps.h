#pragma once

#include "support/GameDriver.h"

// Ways through the main hub and the user bar, all by real touches.

namespace support {

/// Waits for the hub, confirms the awards of its start-up panels and closes them. The guide's dialogs are left.
void closeStartPanels(GameDriver& driver);
/// Taps through the guide's dialogs, for as long as it shows any.
void dismissGuide(GameDriver& driver);

/// Swipes the hub's carousel to the page that leads to this scene.
void turnHubTo(GameDriver& driver, SceneIds::EScene mode);
/// From the hub: turns to that page, taps it and waits until the scene has changed. The story page leads to the story
/// mode or to the scene before it, whichever of the two is asked for here.
void enterMode(GameDriver& driver, SceneIds::EScene mode);

// From any scene with a user bar.
void enterUserHome(GameDriver& driver);
void tapShopButton(GameDriver& driver);
void tapBack(GameDriver& driver);
/// Goes back as often as it takes, and taps the guide away where it speaks.
void returnToHub(GameDriver& driver);

}  // namespace support

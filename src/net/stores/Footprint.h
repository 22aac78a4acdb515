#pragma once

#include "net/stores/Store.h"

/// What the screens remember of the way the player came. Scenes are RScene::EScene values.
struct Footprint : Store<Footprint> {
    /// The mode scene entered last, or 0.
    int lastModeScene = 0;
    /// The chart chosen last in the free mode, or 0.
    int lastFreeSchemeId = 0;
    /// The page, counted from 1, at which the list of challenge chapters opens.
    int challengeChapter = 1;
    /// Where the back button of the user home leads; at first to the main hub.
    int homeReturnScene = 1;
};

#pragma once

#include "support/GameDriver.h"

// In the free mode and the story mode.

namespace support {

/// The chart in the middle of the carousel; 0 when there is none.
int selectedChart();
/// Drags the carousel on by one page, or back with -1, and waits until it rests.
void turnCarousel(GameDriver& driver, int direction = 1);

/// Turns to the chart's song and taps its difficulty. Throws when the scene does not offer the chart.
void selectChart(GameDriver& driver, int schemeId);
/// Taps the picture of the selected song, and waits for the prop selection.
void openPropSelection(GameDriver& driver);

/// These go to the mode's scene unless it is shown, and end as `startFromPropSelection` does.
void startFreePlay(GameDriver& driver, int schemeId);
/// The first easy chart of the current gate.
void startStoryPlay(GameDriver& driver);

}  // namespace support

/*
 * Turns one ratio into a percentage and an x offset: 0.25 on a 400-wide bar gives 25 and x 100.
 */
#include "ui/home/Gauge.h"

#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Lookup.h"

void showGauge(engine::LoadingBar* bar, std::string_view markerName, float ratio) {
    bar->setPercent(ratio * 100);
    engine::child(bar, markerName)->setPositionX(ratio * bar->getContentSize().width);
}

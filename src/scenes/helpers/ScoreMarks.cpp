/*
 * Shows a level as a badge and an accuracy as text.
 */
#include "scenes/helpers/ScoreMarks.h"

#include <cmath>

#include "core/util/StrTool.h"
#include "engine/widgets/ImageView.h"
#include "scenes/helpers/Pictures.h"

void showBadge(engine::ImageView* view, int level) {
    view->setVisible(level >= kLowestBadge);
    if (view->isVisible()) {
        addEvaluationAtlas();
        view->loadTexture("evaluation/pro_level_" + std::to_string(level) + ".png");
    }
}

std::string accuracyText(float percent) {
    // Truncating first leaves the format nothing to round up: 99.96 becomes 999.6, then 999, then
    // 99.9.
    return StrTool::sprintf("%.1f", std::trunc(percent * 10) / 10);
}

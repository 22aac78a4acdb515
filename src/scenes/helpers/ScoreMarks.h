#pragma once

#include <string>

namespace engine {
class ImageView;
}

/// The lowest accuracy level, or honour, that earns a badge.
inline constexpr int kLowestBadge = 2;

/// Shows the badge of that level, and hides the view for a level without one.
void showBadge(engine::ImageView* view, int level);

/// With one decimal, cut off and not rounded, so that 99.96 does not read as a perfect play.
std::string accuracyText(float percent);

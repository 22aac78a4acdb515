#pragma once

#include <string_view>

namespace engine {
class LoadingBar;
}

/// Fills the bar to a ratio from 0 to 1, and moves its child of that name to the end of the filling.
void showGauge(engine::LoadingBar* bar, std::string_view markerName, float ratio);

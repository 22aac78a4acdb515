#pragma once

#include <functional>
#include <vector>

#include "model/RecordsFwd.h"

namespace engine {
class Node;
}

/// Opens a reward window without a share button over a panel. Confirming runs the callback and removes the window.
void popUpReward(engine::Node* panel, const std::vector<model::Award>& awards, std::function<void()> confirmed = {});

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Widget;
}  // namespace engine

inline constexpr std::size_t kSongSlotCount = 3;

/// Deals the first three charts to the widgets named `prefix` and 1, 2 and 3, so that they stand symmetrically: one
/// chart takes the middle slot, two take the outer ones. The slots that are left over are hidden.
void fillSongSlots(engine::Node* panel, const std::string& prefix, const std::vector<int>& schemeIds,
                   const std::function<void(engine::Widget* slot, int schemeId)>& fill);

#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

/// Whether two batches, by their index, could be drawn in one call.
using CanShareCall = std::function<bool(std::size_t first, std::size_t second)>;

/// An order of batches with these bounds that gives the same picture as the given one. Each batch moves back to
/// follow one whose call it can share, unless it overlaps any on the way. A grid of pictures with captions thus takes
/// two calls, not two for each cell. `order` is filled anew; its memory is reused.
void regroupedOrder(std::span<const Rect> bounds, const CanShareCall& canShareCall, std::vector<std::size_t>& order);

}  // namespace engine

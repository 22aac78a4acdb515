/*
 * Builds a drawing order by insertion, looking back from the end of what is already placed for a
 * batch to join.
 */
#include "engine/render/Regrouping.h"

#include <algorithm>

namespace engine {
namespace {

/// Keeps the work linear in the number of batches.
constexpr std::ptrdiff_t kMostBatchesPassed = 128;

}  // namespace

void regroupedOrder(std::span<const Rect> bounds, const CanShareCall& canShareCall, std::vector<std::size_t>& order) {
    order.clear();
    order.reserve(bounds.size());
    for (std::size_t batch = 0; batch < bounds.size(); ++batch) {
        const auto limit = order.rbegin() + std::min(std::ssize(order), kMostBatchesPassed);
        const auto stop = std::find_if(order.rbegin(), limit, [&](std::size_t earlier) {
            return bounds[earlier].intersects(bounds[batch]) || canShareCall(earlier, batch);
        });
        // The search may have ended at a mere overlap, hence the second check. With 0 and 2 alike,
        // `base` points just behind 0, so 0, 1 becomes 0, 2, 1.
        order.insert(stop != limit && canShareCall(*stop, batch) ? stop.base() : order.end(), batch);
    }
}

}  // namespace engine

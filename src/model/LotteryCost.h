#pragma once

#include <array>
#include <cstddef>

/// What a chest draw is paid in.
constexpr int kLotteryCostGold = 0;
constexpr int kLotteryCostBrokenChart = 1;

namespace model {
/// One draw and ten draws in gold, then the same in `brokenChart`.
constexpr std::array<int, 4> _uLotteryCost = {250, 2400, 20, 200};
}  // namespace model

/// The price of `times` draws, leaving the free draw aside. An unknown cost type has none.
constexpr int lotteryCost(int costType, int times) {
    if (costType != kLotteryCostGold && costType != kLotteryCostBrokenChart) {
        return 0;
    }
    return model::_uLotteryCost.at(static_cast<std::size_t>(costType) * 2 + (times == 1 ? 0 : 1));
}

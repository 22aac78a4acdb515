/*
 * Turns fractional numbers into ints that stay within range.
 */
#include "ui/rules/WholeNumbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

int wholePart(double value) {
    constexpr double kLimit = std::numeric_limits<int>::max();
    // NaN is handled apart, because clamping would let it through and its conversion to int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

int wholePercent(float fraction) {
    // Makes up for float rounding: 0.29f times 100 is slightly below 29 and would be cut to 28.
    // The slack takes the sign of the fraction, so negative values work alike.
    constexpr double kRoundingSlack = 0.001;
    return wholePart(fraction * 100.0 + std::copysign(kRoundingSlack, fraction));
}

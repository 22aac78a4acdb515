#pragma once

// Honour is the grade of a play, 1 to 8. In a chart's record, 0 means that it was never played.
namespace model {

/// Honour 1 is a play that ran out of life or does not count.
constexpr bool isCleared(int honour) {
    return honour > 1;
}

/// Honour 2 clears a chart with help, which earns neither a best score nor power.
constexpr bool countsForBest(int honour) {
    return honour > 2;
}

}  // namespace model

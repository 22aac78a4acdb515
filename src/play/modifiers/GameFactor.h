#pragma once

#include <memory>

namespace base {
class Json;
}

/// How one prop, head image or equipment changes a play, or the sum of several. Members are named by their JSON keys.
struct GameFactor {
    /// A key that is missing or of the wrong kind reads as 0 or false.
    static std::shared_ptr<GameFactor> create(const base::Json& entry);

    /// Sums the numbers and combines the flags. Null, which stands for an item without a modifier, adds nothing.
    void add(const GameFactor* other);

    bool operator==(const GameFactor&) const = default;

    /// Bonus fractions. They are only shown: the server works out the awards.
    float gold_factor = 0;
    float exp_factor = 0;
    /// Life stays at 0 instead of running out.
    bool never_die = false;
    /// How often life is refilled when it has run out.
    int revive_times = 0;
    /// Added to life and to its maximum.
    int life_limit_up = 0;
    /// Gains and losses of life are multiplied by 1 + the factor.
    float life_recover_factor = 0;
    float life_loss_factor = 0;
    /// How many judgements are still to be raised: Bad or Miss to Great, and Great to the lowest Perfect.
    int miss_bad_to_greate = 0;
    int great_to_pefect80 = 0;
    /// Gains of score are multiplied by 1 + the ratio.
    float score_ratio = 0;
    bool auto_play = false;
};

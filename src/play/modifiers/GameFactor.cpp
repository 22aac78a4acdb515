/*
 * Builds a modifier from one JSON entry and folds further modifiers into it. Each entry becomes
 * its own GameFactor, and add() then accumulates others into it field by field, with counts going
 * through addCount.
 */
#include "play/modifiers/GameFactor.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/Json.h"

namespace {

/// The counts come from downloaded files, so their sum must not overflow.
void addCount(int& sum, int count) {
    // The sum is formed in 64 bits, where two ints always fit, and then cut back: INT_MAX + 1
    // stays INT_MAX instead of wrapping to a negative count.
    sum = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{sum} + count, INT_MIN, INT_MAX));
}

}  // namespace

std::shared_ptr<GameFactor> GameFactor::create(const base::Json& entry) {
    return std::make_shared<GameFactor>(GameFactor{
        .gold_factor = entry["gold_factor"].asFloat(),
        .exp_factor = entry["exp_factor"].asFloat(),
        .never_die = entry["never_die"].asBool(),
        .revive_times = entry["revive_times"].asInt(),
        .life_limit_up = entry["life_limit_up"].asInt(),
        .life_recover_factor = entry["life_recover_factor"].asFloat(),
        .life_loss_factor = entry["life_loss_factor"].asFloat(),
        .miss_bad_to_greate = entry["miss_bad_to_greate"].asInt(),
        .great_to_pefect80 = entry["great_to_pefect80"].asInt(),
        .score_ratio = entry["score_ratio"].asFloat(),
        .auto_play = entry["auto_play"].asBool(),
    });
}

void GameFactor::add(const GameFactor* other) {
    if (other == nullptr) {
        return;
    }
    // Fractions add up and do not compound: two items with 0.1 give 0.2, so a gain grows by 1.2
    // and not by 1.21.
    gold_factor += other->gold_factor;
    exp_factor += other->exp_factor;
    // One item with the flag is enough, and no later item can take it away.
    never_die = never_die || other->never_die;
    addCount(revive_times, other->revive_times);
    addCount(life_limit_up, other->life_limit_up);
    life_recover_factor += other->life_recover_factor;
    life_loss_factor += other->life_loss_factor;
    addCount(miss_bad_to_greate, other->miss_bad_to_greate);
    addCount(great_to_pefect80, other->great_to_pefect80);
    score_ratio += other->score_ratio;
    auto_play = auto_play || other->auto_play;
}

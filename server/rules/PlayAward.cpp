/*
 * Judges a finished run and works out what a play earns. The base award depends on the result and
 * the chart's hard level; the bonuses of props, equipment and head images are first summed as
 * fractions, then applied once to that base. Nothing is credited here: the awards are returned for
 * the caller to grant.
 */
#include "server/rules/PlayAward.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/Honour.h"
#include "server/catalogue/Catalogues.h"

namespace server {
namespace {

struct Rate {
    int consolation;
    int forClear;
    int perHardLevel;
    int perEvaluation;
};

// A clear at hard level 4 with evaluation 3 earns 60 + 15 * 4 + 10 * 3 = 150 gold and 30 + 8 * 4 +
// 5 * 3 = 77 experience.
constexpr Rate kGoldRate{20, 60, 15, 10};
constexpr Rate kExperienceRate{10, 30, 8, 5};
constexpr int kFullComboBrokenChart = 2;
constexpr const char* kBaseQuality = "D";
/// The judgement counts run from the three perfects over great and bad to miss; the longest combo may follow.
constexpr std::size_t kHitJudgements = 5;
constexpr std::size_t kMissJudgement = kHitJudgements;

// Without a clear, neither the hard level nor the evaluation counts.
int earned(const Rate& rate, const model::GameResult& result, int hardLevel) {
    if (!model::isCleared(result.getHonour())) {
        return rate.consolation;
    }
    return rate.forClear + rate.perHardLevel * hardLevel + rate.perEvaluation * result.getEvaluation();
}

// `Key` is deduced from the map alone, so that an argument of another type, such as
// `kBaseQuality`, can convert to it. A missing key adds nothing.
template <typename Key>
void add(Bonus& sum, const std::map<Key, Bonus>& bonuses, const std::type_identity_t<Key>& key) {
    if (const auto found = bonuses.find(key); found != bonuses.end()) {
        sum.gold += found->second.gold;
        sum.experience += found->second.experience;
    }
}

/// The sum that the client shows when the play starts.
Bonus totalBonus(const model::User& user, const std::vector<int>& props, const Catalogues& catalogues) {
    Bonus sum;
    for (const int id : props) {
        add(sum, catalogues.propBonuses, id);
    }
    for (const int id : user.getCurrentEquip()) {
        add(sum, catalogues.equipBonuses, id);
    }
    for (const model::UserHeadImage& owned : user.getUserHeadImages()) {
        const auto byQuality = catalogues.headImageBonuses.find(owned.getHeadImageId());
        if (byQuality == catalogues.headImageBonuses.end()) {
            continue;
        }
        // Every owned head image with an entry adds its base bonus, worn or not. The worn one adds
        // that of its own quality on top, unless it is of base quality, which would then count
        // twice.
        add(sum, byQuality->second, kBaseQuality);
        if (owned.getHeadImageId() == user.getCurrentHeadImage() && owned.getHeadImageQuality() != kBaseQuality) {
            add(sum, byQuality->second, owned.getHeadImageQuality());
        }
    }
    return sum;
}

// Rounds to the nearest whole number: a tenth of 77 gives 8, not 7.
int shareOf(int amount, float fraction) {
    return static_cast<int>(std::lround(static_cast<float>(amount) * fraction));
}

}  // namespace

bool isRunPassed(const model::GameResult& result) {
    const std::vector<int>& counts = result.getDetail();
    // The counts come from the client: a missing or negative one counts as none, and the sum cannot overflow.
    const auto count = [&](std::size_t judgement) -> std::int64_t {
        return judgement < counts.size() ? std::max(counts[judgement], 0) : 0;
    };
    std::int64_t hits = 0;
    for (std::size_t judgement = 0; judgement < kHitJudgements; ++judgement) {
        hits += count(judgement);
    }
    // Without `hits > 0`, a result with no counts at all would pass as 0 >= 0. 50 hits against 50
    // misses pass, 49 against 51 do not.
    return result.getBHaveLife() && model::isCleared(result.getHonour()) && hits > 0 && hits >= count(kMissJudgement);
}

std::vector<model::Award> playAwards(const model::GameResult& result, const model::User& user,
                                     const std::vector<int>& props, const Catalogues& catalogues) {
    // `at` throws for a chart that the catalogue does not hold.
    const int hardLevel = catalogues.charts.at(result.getSchemeId()).getHardLevel();
    model::Award award;
    award.setGold(earned(kGoldRate, result, hardLevel)).setExperience(earned(kExperienceRate, result, hardLevel));
    if (result.getBAllCombo() && model::isCleared(result.getHonour())) {
        award.setBrokenChart(kFullComboBrokenChart);
    }

    const Bonus bonus = totalBonus(user, props, catalogues);
    model::Award addition;
    // Taken from the base award, so a consolation is raised too, while broken charts are not.
    addition.setGold(shareOf(award.getGold(), bonus.gold));
    addition.setExperience(shareOf(award.getExperience(), bonus.experience));
    // An addition that rounds to nothing is left out, and the list then holds the base award
    // alone.
    if (addition.getGold() > 0 || addition.getExperience() > 0) {
        return {award, addition};
    }
    return {award};
}

}  // namespace server

/*
 * Checks how bonuses are read from JSON, added up, and collected from what a player owns and uses.
 * Single factors are compared field by field; the sums are then built over head images, equipment
 * and props held in the caches.
 */
#include "base/Json.h"
#include "net/stores/EquipCache.h"
#include "net/stores/HeadImageCache.h"
#include "net/stores/PropCache.h"
#include "play/modifiers/GameHelper.h"
#include "support/StoresTest.h"

namespace {

std::shared_ptr<GameFactor> factorOf(std::string_view json) {
    const base::JsonDocument document(json);
    return GameFactor::create(document.root());
}

TEST(GameFactor, ReadsEveryKeyAndAddsFieldByField) {
    const auto factor = factorOf(R"({"gold_factor": 1, "exp_factor": 0.5, "never_die": true, "revive_times": 2,
        "life_limit_up": 3, "life_recover_factor": 4, "life_loss_factor": -0.25, "miss_bad_to_greate": 5,
        "great_to_pefect80": 6, "score_ratio": 7, "auto_play": true})");
    GameFactor sum;
    sum.add(factor.get());
    sum.add(factor.get());
    sum.add(factorOf(R"({"never_die": false})").get());
    // Numbers double, while a flag once set stays set, even after a factor with false. The values
    // follow the order in which the fields are declared.
    EXPECT_EQ(sum, (GameFactor{2, 1, true, 4, 6, 8, -0.5F, 10, 12, 14, true}));
    // Values of the wrong type are passed over and leave the defaults.
    EXPECT_EQ(*factorOf(R"({"never_die": 1, "revive_times": "3", "id": 4})"), GameFactor());
}

using GameFactorSums = support::StoresTest;

TEST_F(GameFactorSums, CountEachSourceOnce) {
    // Each source has a decimal digit of its own in the sum.
    const auto life = [](int amount) { return std::make_shared<GameFactor>(GameFactor{.life_limit_up = amount}); };
    cache.getHeadImageCache()->addHeadImageGameFactor(1, {{"D", life(1)}, {"B", life(10)}});
    cache.getHeadImageCache()->addHeadImageGameFactor(2, {{"D", life(100)}});
    cache.getEquipCache()->addEquipGameFactor(5, life(1000));
    cache.getPropCache()->addPropGameFactor(7, life(10000));
    // Head image 3, equipment 6 and prop 8 have no factor in the caches and must add nothing.
    player.setUserHeadImages({{1, "B"}, {2, "D"}, {3, "S"}}).setCurrentEquip({5, 6});

    // The "D" factors of both owned images count, 1 + 100, and image 2 being current doesn't count
    // its own again.
    EXPECT_EQ(GameHelper::getUserHeadImagesGameFactor(&player.setCurrentHeadImage(2), cache)->life_limit_up, 101);
    // Being current adds image 1's "B" factor of 10. It stays current for the two sums below.
    EXPECT_EQ(GameHelper::getUserHeadImagesGameFactor(&player.setCurrentHeadImage(1), cache)->life_limit_up, 111);
    EXPECT_EQ(GameHelper::getUserHeadsAndEquipsGameFactor(&player, cache)->life_limit_up, 1111);
    EXPECT_EQ(GameHelper::getPlayGameFactor(&player, {7, 8}, cache)->life_limit_up, 11111);
}

}  // namespace

/*
 * Checks the seeded random draws, the sine and tangent lookups, and the plane geometry helpers
 * against values worked out by hand. Seeding and constructing a Math both change state that static
 * calls then read, so the set-up at the top of a test decides what the calls below it return.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "core/util/Math.h"
#include "core/util/Random.h"

namespace {

TEST(Random, RepeatsForASeedAndLeavesOutTheUpperBound) {
    Random::SRand(0);
    // Pins the generator itself: another algorithm or way of seeding fails here even if its draws
    // are just as random.
    EXPECT_EQ(Random::GetRandInt(), 366850414);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(Random::GetRandIntBetween(-1, 3));
        // The bounds come in reverse order. 3.5 plus or minus 1.5 covers 2 to 5, so swapped bounds
        // must still give a number between them.
        EXPECT_NEAR(Random::GetRandFloatBetween(5, 2), 3.5, 1.5);
    }
    // The set drops duplicates and sorts, so 200 draws shrink to the values that can occur; 3 must
    // not be among them.
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
    // An empty range gives its bound.
    EXPECT_EQ(Random::GetRandIntBetween(3, 3), 3);
}

TEST(Math, TableLookupsAreSafeForAnyAngle) {
    // With no entries the lookups give 0, not sin 1 = 0.84.
    const Math noTable(0);
    EXPECT_EQ(Math::SinTable(1), 0);
    EXPECT_EQ(Math::TanTable(-1), 0);

    const Math table(4096);
    // 19 is just over three full turns (18.85), so it must wrap round, as must -19 from below.
    for (const float angle : {0.F, 0.7F, -0.7F, 19.F, -19.F}) {
        EXPECT_NEAR(Math::SinTable(angle), std::sin(angle), 0.005);
        EXPECT_NEAR(Math::TanTable(angle), std::tan(angle), 0.005);
    }
    EXPECT_LE(std::abs(Math::SinTable(-1e30F)), 1);
    EXPECT_EQ(Math::SinTable(NAN), 0);
}

TEST(Math, Distances) {
    EXPECT_FLOAT_EQ(DistancePointToSegment2D({1, 2}, {0, 0}, {4, 0}), 2);
    EXPECT_FLOAT_EQ(DistancePointToSegment2D({7, 4}, {0, 0}, {4, 0}), 5);
    EXPECT_FLOAT_EQ(DistancePointToSegment2D({3, 4}, {0, 0}, {0, 0}), 5);
    EXPECT_FLOAT_EQ(DistancePallSegment2D({0, 0}, {9, 0}, {4, 1}, {5, 1}), 1);
    EXPECT_FLOAT_EQ(Math::SquareDistanceBetweenRectPoint(0, 0, 2, 2, 5, -4), 25);
    EXPECT_FLOAT_EQ(Math::SquareDistanceBetweenRectPoint(0, 0, 2, 2, 1, 1), 0);
    EXPECT_EQ(LineFromSegment2D({1, 2}, {3, 7}), (engine::Vec3{5, -2, -1}));
    EXPECT_NEAR(Angle2D({0, 0}, {0, 1}, -engine::kPi), -engine::kPi / 2, 1e-5);
}

TEST(Math, AnEdgeBelongsToATriangleButNotToAPolygon) {
    const std::vector<engine::Vec2> corners{{0, 0}, {4, 0}, {0, 4}};
    const std::tuple<engine::Vec2, bool, bool> cases[] = {
        {{1, 1}, true, true}, {{2, 2}, true, false}, {{3, 3}, false, false}, {{5, 0}, false, false}};
    for (const auto& [point, inTriangle, inPolygon] : cases) {
        EXPECT_EQ(Math::IsPointInTriangle2D(point, corners[0], corners[1], corners[2]), inTriangle);
        EXPECT_EQ(Math::IsPointInTriangle2D(point, corners[2], corners[1], corners[0]), inTriangle);
        EXPECT_EQ(IsPointInPolygon(point, corners), inPolygon);
    }
}

}  // namespace

/*
 * Gathers scalar helpers, table-based sine and tangent, random ranges and plane geometry. The
 * tables are static and shared: constructing a `Math` rebuilds them for everyone, and the object
 * itself holds nothing. The triangle and polygon tests both rest on the sign of `sideOf`, and the
 * segment distances rest on `DistancePointToSegment2D`.
 */
#include "core/util/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/util/Random.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kFullTurn = 2 * engine::kPi;
constexpr float kEpsilon = std::numeric_limits<float>::epsilon();

/// Positive when the point lies to the left of the edge.
float sideOf(Vec2 point, Vec2 from, Vec2 to) {
    // The size of the result is twice the area of the triangle of the three points, not a
    // distance.
    return (to - from).cross(point - from);
}

}  // namespace

Math::Math(int tableSize) {
    // A negative size counts as 0, which leaves both tables empty and makes every lookup return 0.
    s_iTrigTableSize = std::max(tableSize, 0);
    s_fTrigTableFactor = static_cast<float>(s_iTrigTableSize) / kFullTurn;
    BuildTrigTables();
}

void Math::BuildTrigTables() {
    s_afSinTable.resize(s_iTrigTableSize);
    s_afTanTable.resize(s_iTrigTableSize);
    for (int index = 0; index < s_iTrigTableSize; ++index) {
        const float angle = static_cast<float>(index) * kFullTurn / static_cast<float>(s_iTrigTableSize);
        s_afSinTable[index] = std::sin(angle);
        s_afTanTable[index] = std::tan(angle);
    }
}

float Math::lookUp(const std::vector<float>& table, float angle) {
    // The angle may span many turns, as `fmod` folds the steps into one. With 360 entries, 90.5
    // degrees reads entry 90, while -90.5 degrees, the same as 269.5, counts from the end and
    // reads 360 - 1 - 90 = 269.
    const double steps = std::abs(angle * s_fTrigTableFactor);
    // An infinite or NaN step count has no valid conversion to an index, and an empty table would
    // make `fmod` divide by 0.
    if (table.empty() || !std::isfinite(steps)) {
        return 0;
    }
    const auto index = static_cast<std::size_t>(std::fmod(steps, s_iTrigTableSize));
    return table[angle >= 0 ? index : table.size() - 1 - index];
}

float Math::SinTable(float angle) {
    return lookUp(s_afSinTable, angle);
}

float Math::TanTable(float angle) {
    return lookUp(s_afTanTable, angle);
}

float Math::ACos(float value) {
    // Rounding can push a computed cosine just past 1, for which `acos` would return NaN.
    return std::acos(std::clamp(value, -1.F, 1.F));
}

float Math::ASin(float value) {
    return std::asin(std::clamp(value, -1.F, 1.F));
}

float Math::InvSqrt(float value) {
    return 1 / std::sqrt(value);
}

float Math::UnitRandom() {
    return Random::GetRandFloat();
}

float Math::RangeRandom(float low, float high) {
    return low + (high - low) * UnitRandom();
}

float Math::SymmetricRandom() {
    return RangeRandom(-1, 1);
}

bool Math::FloatEqual(float a, float b, float tolerance) {
    return std::abs(a - b) <= tolerance;
}

bool Math::DoubleEqual(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance;
}

float Math::GaussianDistribution(float x, float offset, float scale) {
    const float deviations = (x - offset) / scale;
    return std::exp(-deviations * deviations / 2) / (scale * std::sqrt(kFullTurn));
}

float Math::SquareDistanceBetweenRectPoint(float minX, float minY, float maxX, float maxY, float x, float y) {
    // At most one difference per axis is positive, and between the limits the 0 wins. For x = 5
    // and a range of 0 to 3 the gap is 2.
    const Vec2 gap{std::max({minX - x, 0.F, x - maxX}), std::max({minY - y, 0.F, y - maxY})};
    return gap.dot(gap);
}

Vec3 Math::GetMin(Vec3 a, Vec3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vec3 Math::GetMax(Vec3 a, Vec3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

Vec3 Math::UniformSampleSphere(float u, float v) {
    // Slices of equal height have equal area on a sphere, so an even `u` must give an even `z`: 0
    // is the upper pole, 0.5 the equator.
    const float z = 1 - 2 * u;
    const float radius = std::sqrt(std::max(0.F, 1 - z * z));
    return {radius * std::cos(kFullTurn * v), radius * std::sin(kFullTurn * v), z};
}

bool Math::IsPointInTriangle2D(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    constexpr float kOnEdge = 0.001F;
    // Inside, all three sides have the same sign, and which sign depends on the corners'
    // direction. The tolerance applies to the cross products, so its width as a distance shrinks
    // as an edge grows longer.
    const auto [least, greatest] = std::minmax({sideOf(point, a, b), sideOf(point, b, c), sideOf(point, c, a)});
    return least >= -kOnEdge || greatest <= kOnEdge;
}

float Distance2D(Vec2 a, Vec2 b) {
    return a.distance(b);
}

Vec3 LineFromSegment2D(Vec2 a, Vec2 b) {
    // For (0, 1) and (1, 1) this gives 0, -1 and 1, thus -y + 1 = 0.
    return {b.y - a.y, a.x - b.x, b.cross(a)};
}

float DistancePointToSegment2D(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 segment = b - a;
    const float squaredLength = segment.dot(segment);
    // The share of the way from `a` to `b` that lies nearest the point. From (0, 0) to (4, 0), the
    // point (6, 0) gives 24 / 16 = 1.5, held to 1, and so a distance of 2. A segment without
    // length counts as the point `a`.
    const float share = squaredLength > 0 ? std::clamp((point - a).dot(segment) / squaredLength, 0.F, 1.F) : 0;
    const float distance = point.distance(a + segment * share);
    return distance <= kEpsilon ? 0 : distance;
}

float DistancePallSegment2D(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    // When segments do not cross, the shortest way between them starts at an end of one, so four
    // checks suffice.
    return std::min({DistancePointToSegment2D(a1, b1, b2), DistancePointToSegment2D(a2, b1, b2),
                     DistancePointToSegment2D(b1, a1, a2), DistancePointToSegment2D(b2, a1, a2)});
}

float Angle2D(Vec2 a, Vec2 b, float reference) {
    // `remainder` folds into -pi to pi with both ends included; the next line moves the upper end
    // to -pi. A direction of 135 degrees against a reference of -135 differs by 270, which becomes
    // -90.
    const float angle = std::remainder(std::atan2(b.y - a.y, b.x - a.x) - reference, kFullTurn);
    return angle >= engine::kPi ? angle - kFullTurn : angle;
}

bool IsPointInPolygon(Vec2 point, const std::vector<Vec2>& polygon) {
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        // The modulo joins the last vertex to the first. A point on an edge has a side of 0 and is
        // turned away.
        if (sideOf(point, polygon[index], polygon[(index + 1) % polygon.size()]) < kEpsilon) {
            return false;
        }
    }
    return !polygon.empty();
}

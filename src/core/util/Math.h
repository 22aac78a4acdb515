#pragma once

#include <vector>

#include "engine/Geometry.h"

/// General mathematics. Angles are radians.
class Math {
public:
    static constexpr float SQRT_2 = 1.41421354F;

    /// Builds the process-wide tables behind SinTable and TanTable, with this many entries for a full turn.
    explicit Math(int tableSize);

    /// The entry at or below the angle; 0 while there is no table.
    static float SinTable(float angle);
    static float TanTable(float angle);

    static int ISign(int value) { return (value > 0) - (value < 0); }
    static float Sign(float value) { return static_cast<float>((value > 0) - (value < 0)); }
    /// Arguments beyond -1 and 1 count as those.
    static float ACos(float value);
    static float ASin(float value);
    static float InvSqrt(float value);

    /// 0 to 1, `low` to `high`, and -1 to 1, all from the sequence of Random.
    static float UnitRandom();
    static float RangeRandom(float low, float high);
    static float SymmetricRandom();

    static bool FloatEqual(float a, float b, float tolerance);
    static bool DoubleEqual(double a, double b, double tolerance);
    /// The density of the normal distribution with the mean `offset` and the standard deviation `scale`.
    static float GaussianDistribution(float x, float offset, float scale);

    /// 0 inside the rectangle.
    static float SquareDistanceBetweenRectPoint(float minX, float minY, float maxX, float maxY, float x, float y);
    /// Component by component.
    static engine::Vec3 GetMin(engine::Vec3 a, engine::Vec3 b);
    static engine::Vec3 GetMax(engine::Vec3 a, engine::Vec3 b);
    /// Spreads the unit square evenly over the unit sphere.
    static engine::Vec3 UniformSampleSphere(float u, float v);
    /// The edges count as inside, and the corners may run either way round.
    static bool IsPointInTriangle2D(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);

private:
    static void BuildTrigTables();
    static float lookUp(const std::vector<float>& table, float angle);

    static inline std::vector<float> s_afSinTable;
    static inline std::vector<float> s_afTanTable;
    static inline int s_iTrigTableSize = 0;
    /// Entries per radian.
    static inline float s_fTrigTableFactor = 0;
};

float Distance2D(engine::Vec2 a, engine::Vec2 b);
/// The coefficients of A x + B y + C = 0.
engine::Vec3 LineFromSegment2D(engine::Vec2 a, engine::Vec2 b);
float DistancePointToSegment2D(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b);
/// The distance between two segments that do not cross, such as parallel ones.
float DistancePallSegment2D(engine::Vec2 a1, engine::Vec2 a2, engine::Vec2 b1, engine::Vec2 b2);
/// The angle from the reference direction to that from `a` to `b`: -pi up to but not including pi.
float Angle2D(engine::Vec2 a, engine::Vec2 b, float reference);
/// Whether the point is strictly inside a convex polygon whose vertices run counter-clockwise.
bool IsPointInPolygon(engine::Vec2 point, const std::vector<engine::Vec2>& polygon);

/*
 * Converts angles by one multiplication with a constant, also at compile time: 180 degrees give
 * about 3.14159 radians.
 */
#pragma once

class Radian {
public:
    static constexpr float DegreesToRadians(float degrees) { return degrees * kRadiansPerDegree; }
    static constexpr float RadiansToDegrees(float radians) { return radians * kDegreesPerRadian; }

private:
    static constexpr float kRadiansPerDegree = 0.017453292F;
    static constexpr float kDegreesPerRadian = 57.29578F;
};

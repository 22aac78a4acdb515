#pragma once

/// The one random sequence of the process: the C library's 48-bit generator.
class Random {
public:
    static void SRand(int seed);

    /// 0 to 2^31 - 1.
    static int GetRandInt();
    /// 0 to 1; rounding can give exactly 1.
    static float GetRandFloat();
    /// The bounds may come in either order.
    static float GetRandFloatBetween(float a, float b);
    /// From `a` up to but not including `b`; `a` when they are equal.
    static int GetRandIntBetween(int a, int b);
};

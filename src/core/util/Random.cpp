/*
 * Draws all its numbers from the one process-wide sequence of `lrand48`, so equal seeds repeat
 * equal draws.
 */
#include "core/util/Random.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

void Random::SRand(int seed) {
    srand48(seed);
}

int Random::GetRandInt() {
    return static_cast<int>(lrand48());
}

float Random::GetRandFloat() {
    // Scales 0 to 2^31 - 1 down to 0 to 1; the largest draws round up to 2^31 as floats, so 1 can
    // occur.
    return static_cast<float>(GetRandInt()) * 0x1p-31F;
}

float Random::GetRandFloatBetween(float a, float b) {
    const float low = std::min(a, b);
    return low + GetRandFloat() * (std::max(a, b) - low);
}

int Random::GetRandIntBetween(int a, int b) {
    // Equal bounds would make the modulo divide by 0. The upper bound is left out: 3 and 6 give 3
    // to 5. The 64-bit difference cannot overflow.
    return a == b ? a : static_cast<int>(a + GetRandInt() % (std::int64_t{b} - a));
}

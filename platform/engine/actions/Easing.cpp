/*
 * Shapes linear progress into easing curves, chosen by enumerator or looked up by name. Only the
 * slow-starting curves are written out; the templates derive the others by mirroring them. One
 * table serves both lookups, with the enumerator's value as its index, so the table and the enum
 * must change together.
 */
#include "engine/actions/Easing.h"

#include <array>
#include <cmath>

#include "engine/Geometry.h"

namespace engine {
namespace {

using Curve = float (*)(float);

template <int kPower>
float power(float t) {
    return static_cast<float>(std::pow(t, kPower));
}

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

// Gives about 0.001 at 0 instead of 0, which does not show because ease answers the ends itself.
float exponential(float t) {
    return std::exp2(10 * (t - 1));
}

float back(float t) {
    constexpr float kOvershoot = 1.70158f;  // Swings a tenth past the end.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Turns the curve half way round, so it starts fast and ends slowly: power 2 at 0.25 gives 1 -
// 0.75 * 0.75 = 0.4375.
template <Curve kIn>
float out(float t) {
    return 1 - kIn(1 - t);
}

// Each half is the curve at half size, and the two meet at 0.5. For power 2, 0.75 gives 1 - 0.25 /
// 2 = 0.875.
template <Curve kIn>
float inOut(float t) {
    return t < 0.5f ? kIn(2 * t) / 2 : 1 - kIn(2 - 2 * t) / 2;
}

struct NamedCurve {
    std::string_view name;
    Curve curve;
};

/// In the order of the enumerators.
constexpr std::array<NamedCurve, 16> kCurves{{
    {"linear", power<1>},
    {"sineIn", sine},
    {"sineOut", out<sine>},
    {"sineInOut", inOut<sine>},
    {"quadIn", power<2>},
    {"quadOut", out<power<2>>},
    {"quadInOut", inOut<power<2>>},
    {"cubicIn", power<3>},
    {"cubicOut", out<power<3>>},
    {"cubicInOut", inOut<power<3>>},
    {"quartOut", out<power<4>>},
    {"quintOut", out<power<5>>},
    {"expoIn", exponential},
    {"expoOut", out<exponential>},
    {"backIn", back},
    {"backOut", out<back>},
}};

}  // namespace

float ease(Easing easing, float progress) {
    // Both ends are exact whatever the curve computes, and progress outside 0..1 is cut off.
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0 : 1;
    }
    return kCurves.at(static_cast<std::size_t>(easing)).curve(progress);
}

std::optional<Easing> easingNamed(std::string_view name) {
    for (std::size_t index = 0; index < kCurves.size(); ++index) {
        if (kCurves[index].name == name) {
            return static_cast<Easing>(index);
        }
    }
    return std::nullopt;
}

}  // namespace engine

#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Easing {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartOut,
    QuintOut,
    ExpoIn,
    ExpoOut,
    BackIn,
    BackOut,
};

/// Maps progress in 0..1 to eased progress; 0 and 1 stay as they are.
float ease(Easing easing, float progress);

/// By the enumerator's name with a small first letter: "linear", "backOut".
std::optional<Easing> easingNamed(std::string_view name);

}  // namespace engine

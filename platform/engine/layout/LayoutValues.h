#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

// The kinds of value that layout files hold. Each reader throws a base::JsonError for a value of another form.

namespace engine {

/// `[x, y]`, each a number or a share of `whole` such as "50%" or "100%-20".
Vec2 readPoint(base::Json value, Size whole = {});
Size readSize(base::Json value, Size whole);
/// A number for both axes, or `[x, y]`.
Vec2 readScale(base::Json value);
/// "#RRGGBB" or "#RRGGBBAA".
Color readColor(base::Json value);
/// For a member that may be absent.
Color readColor(base::Json value, Color fallback);
/// `[[colour, at], ...]`, two or more, rising from 0 to 1.
std::vector<ColorStop> readStops(base::Json value);

/// What a word stands for; an absent value takes the first choice.
template <class T>
T readChoice(base::Json value, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [word, meaning] : choices) {
        if (!value.exists() || value.asStringView() == word) {
            return meaning;
        }
    }
    throw base::JsonError("unknown word \"" + value.asString() + "\"");
}

}  // namespace engine

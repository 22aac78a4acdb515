/*
 * Turns JSON values into points, sizes, colours and gradient stops, and throws a JsonError when
 * the form is wrong. Lengths go through readLength, which takes numbers as they are and strings as
 * a share of a whole plus an optional offset. readSize and the pair form of readScale build on
 * readPoint, which measures x against the width and y against the height.
 */
#include "engine/layout/LayoutValues.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

/// Takes a number off the front of the text.
float takeNumber(std::string_view& text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also accepts "inf" and "nan", which would otherwise spread through the layout
    // arithmetic.
    if (error != std::errc() || !std::isfinite(number)) {
        throw base::JsonError("\"" + std::string(text) + "\" is not a length");
    }
    text.remove_prefix(end - text.data());
    return number;
}

float readLength(base::Json value, float whole) {
    if (value.isNumber()) {
        return value.asFloat();
    }
    std::string compact = value.asString();
    std::erase(compact, ' ');
    std::string_view text = compact;
    float length = takeNumber(text) / 100 * whole;
    const bool isPercentage = text.starts_with('%');
    // With a whole of 200, "100%-20" starts at 200, then -20 is taken and 180 results. from_chars
    // accepts a leading minus but no plus, so "%+" is dropped together.
    text.remove_prefix(text.starts_with("%+") ? 2 : isPercentage ? 1 : 0);
    length += text.empty() ? 0 : takeNumber(text);
    if (!isPercentage || !text.empty()) {
        throw base::JsonError("\"" + compact + "\" is not a length");
    }
    return length;
}

}  // namespace

Vec2 readPoint(base::Json value, Size whole) {
    if (value.size() != 2) {
        throw base::JsonError("a pair [x, y] is expected");
    }
    return {readLength(value.at(0), whole.width), readLength(value.at(1), whole.height)};
}

Size readSize(base::Json value, Size whole) {
    const Vec2 corner = readPoint(value, whole);
    return {corner.x, corner.y};
}

Vec2 readScale(base::Json value) {
    return value.isNumber() ? Vec2(value.asFloat(), value.asFloat()) : readPoint(value);
}

Color readColor(base::Json value) {
    const std::string_view text = value.asStringView();
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    const bool hasForm = text.starts_with('#') && (hasAlpha || text.size() == std::string_view("#RRGGBB").size());
    const char* end = text.data() + text.size();
    std::uint32_t digits = 0;
    // Parsing has to stop exactly at the end, which rejects characters that are not hex digits.
    if (!hasForm || std::from_chars(text.data() + 1, end, digits, 16).ptr != end) {
        throw base::JsonError("\"" + std::string(text) + "\" is not a colour");
    }
    // For "#11223380" the shift leaves 0x112233 and the mask below leaves 0x80, an alpha of 128.
    const Color color = Color::fromHex(static_cast<int>(hasAlpha ? digits >> 8 : digits));
    return hasAlpha ? color.withAlpha(static_cast<int>(digits & 0xFF)) : color;
}

Color readColor(base::Json value, Color fallback) {
    return value.exists() ? readColor(value) : fallback;
}

std::vector<ColorStop> readStops(base::Json value) {
    std::vector<ColorStop> stops;
    for (const base::Json stop : value) {
        // A missing position becomes -1 and fails the check. Two stops at the same position pass.
        const float at = stop.at(1).asFloat(-1);
        if (at < (stops.empty() ? 0 : stops.back().at) || at > 1) {
            throw base::JsonError("the stops of a gradient do not rise from 0 to 1");
        }
        stops.push_back({readColor(stop.at(0)), at});
    }
    if (stops.size() < 2) {
        throw base::JsonError("a gradient needs two stops or more");
    }
    return stops;
}

}  // namespace engine

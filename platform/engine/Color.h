#pragma once

#include <cstdint>

namespace engine {

/// Bytes with straight (not premultiplied) alpha. A node's colour ignores `a`: its opacity is set apart.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    /// Each channel is kept modulo 256.
    constexpr Color(int red, int green, int blue, int alpha = 255)
        : r(static_cast<std::uint8_t>(red)),
          g(static_cast<std::uint8_t>(green)),
          b(static_cast<std::uint8_t>(blue)),
          a(static_cast<std::uint8_t>(alpha)) {}

    /// From 0xRRGGBB.
    static constexpr Color fromHex(int rgb) { return {rgb >> 16, rgb >> 8, rgb}; }

    constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
    /// Tints: white changes nothing.
    constexpr Color operator*(Color other) const {
        return {r * other.r / 255, g * other.g / 255, b * other.b / 255, a * other.a / 255};
    }
    constexpr bool operator==(const Color&) const = default;
};

/// Where a colour lies along a gradient: 0 at its start, 1 at its end.
struct ColorStop {
    Color color;
    float at = 0;

    constexpr bool operator==(const ColorStop&) const = default;
};

inline constexpr int kOpaque = 255;
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine

#pragma once

namespace engine {

enum class BlendFactor : unsigned char { Zero, One, SourceAlpha, OneMinusSourceAlpha };

struct BlendFunc {
    BlendFactor source = BlendFactor::SourceAlpha;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

/// The default: pictures are loaded with straight alpha.
inline constexpr BlendFunc kAlphaBlend{BlendFactor::SourceAlpha, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kAdditiveBlend{BlendFactor::SourceAlpha, BlendFactor::One};
/// For what was drawn into a render texture cleared to transparent.
inline constexpr BlendFunc kPremultipliedBlend{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
inline constexpr BlendFunc kNoBlend{BlendFactor::One, BlendFactor::Zero};

}  // namespace engine

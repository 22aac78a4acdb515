#pragma once

#include <compare>
#include <unordered_map>

#include "engine/text/Font.h"

namespace engine {

class FontFace;
class GlyphPages;

struct TrueTypeStyle {
    std::string path;
    float size = 0;
    float outlineWidth = 0;
    bool bold = false;

    // clang-tidy 14 takes the comparison with 0 that a defaulted <=> stands for to be a null pointer.
    auto operator<=>(const TrueTypeStyle&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// Rasterises each glyph when it is first drawn, at the density of the window.
class TrueTypeFont : public Font {
public:
    TrueTypeFont(TrueTypeStyle style, std::shared_ptr<FontFace> face, std::shared_ptr<GlyphPages> pages);

    float getLineHeight() const override;
    float getAscent() const override;
    float getAdvance(char32_t character) override;
    Glyph getGlyph(char32_t character, Layer layer) override;

private:
    FontFace& faceFor(char32_t character) const;
    float extraWeight() const;
    Glyph rasterise(char32_t character, float outlineWidth) const;

    TrueTypeStyle _style;
    std::shared_ptr<FontFace> _face;
    std::shared_ptr<GlyphPages> _pages;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<char32_t, Glyph> _fills;
    std::unordered_map<char32_t, Glyph> _outlines;
};

}  // namespace engine

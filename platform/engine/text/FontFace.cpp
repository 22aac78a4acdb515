/*
 * Uses FreeType to measure and draw the characters of one font file. Measurements are read in font
 * units and returned as shares of the font size, so they need no size set. Drawing sets the size
 * on the shared face, thickens the outline, adds the optional band and only then turns it into
 * pixels.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>

namespace engine {
namespace {

/// Keeps filtering from reaching a neighbour on the glyph page.
constexpr int kMarginPixels = 1;

// FreeType's 26.6 fixed point: 1.5 pixels become 96.
FT_Pos toSixtyFourths(float pixels) {
    return std::lround(pixels * 64);
}

void widen(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) == 0) {
        FT_Stroker_Set(stroker, toSixtyFourths(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border, whose filled shape covers the strokes and the
        // band together. On failure the plain glyph remains.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
}

FontFace::Raster toRaster(const FT_BitmapGlyphRec& glyph) {
    const auto width = static_cast<int>(glyph.bitmap.width);
    const auto height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0) {
        return {};
    }
    Image picture(width + 2 * kMarginPixels, height + 2 * kMarginPixels, kWhite.withAlpha(0));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.at(x + kMarginPixels, y + kMarginPixels).a = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
        }
    }
    // FreeType gives the top edge above the baseline, so the height leads down to the bottom. A
    // top of 10 and a height of 12 give -2, and the margin makes it -3.
    return {std::move(picture), {glyph.left - kMarginPixels, glyph.top - height - kMarginPixels}};
}

}  // namespace

std::shared_ptr<FontFace> FontFace::create(std::string bytes) {
    auto face = std::make_shared<FontFace>(std::move(bytes));
    return face->_face && FT_IS_SCALABLE(face->_face) ? face : nullptr;
}

FontFace::FontFace(std::string bytes) : _bytes(std::move(bytes)) {
    if (FT_Init_FreeType(&_library) == 0) {
        // FreeType reads from this memory without copying it, so `_bytes` must stay unchanged as
        // long as the face lives. A failure leaves `_face` null, which `create` turns into a null
        // result.
        FT_New_Memory_Face(_library, reinterpret_cast<const FT_Byte*>(_bytes.data()),
                           static_cast<FT_Long>(_bytes.size()), 0, &_face);
    }
}

FontFace::~FontFace() {
    // Releases the face along with the library.
    FT_Done_FreeType(_library);
}

bool FontFace::has(char32_t character) const {
    // Index 0 stands for the missing glyph.
    return FT_Get_Char_Index(_face, character) != 0;
}

float FontFace::getAscent() const {
    return static_cast<float>(_face->ascender) / _face->units_per_EM;
}

float FontFace::getDescent() const {
    // Font files usually store the descender as a negative number; the sign is turned to give a
    // distance.
    return static_cast<float>(-_face->descender) / _face->units_per_EM;
}

float FontFace::getAdvance(char32_t character) const {
    FT_Fixed units = 0;
    FT_Get_Advance(_face, FT_Get_Char_Index(_face, character), FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / _face->units_per_EM;
}

FontFace::Raster FontFace::rasterise(char32_t character, const Style& style) {
    // With no width and no resolution given, FreeType uses the height for both and 72 dpi, where a
    // point is a pixel.
    if (FT_Set_Char_Size(_face, 0, toSixtyFourths(style.size), 0, 0) != 0 ||
        FT_Load_Char(_face, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    // Thickens across only, so the height of the letters stays as it was.
    FT_Outline_EmboldenXY(&_face->glyph->outline, toSixtyFourths(style.weight), 0);
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(_face->glyph, &glyph) != 0) {
        return {};
    }
    if (style.outline > 0) {
        widen(_library, glyph, style.outline);
    }
    Raster raster;
    // On success this swaps the outline for a bitmap and frees the outline, so the single release
    // below is right in either case.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        raster = toRaster(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return raster;
}

}  // namespace engine

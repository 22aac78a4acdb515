/*
 * Measures and rasterises the characters of one style and remembers the results, with separate
 * maps for advances, fills and outlines. Pictures are made in pixels at the window's density and
 * packed into the shared pages, but the glyphs handed out are measured in points.
 */
#include "engine/text/TrueTypeFont.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/text/FontCache.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphPages.h"

namespace engine {
namespace {

constexpr float kBoldWeightPerPoint = 0.045f;
constexpr float kMaxPixelsPerPoint = 3;

float pixelsPerPoint() {
    const Director& director = Director::getInstance();
    // A frame 1440 high for a design 720 high gives 2 pixels per point.
    return std::clamp(director.getFrameSize().height / director.getDesignSize().height, 1.0f, kMaxPixelsPerPoint);
}

}  // namespace

TrueTypeFont::TrueTypeFont(TrueTypeStyle style, std::shared_ptr<FontFace> face, std::shared_ptr<GlyphPages> pages)
    : _style(std::move(style)), _face(std::move(face)), _pages(std::move(pages)) {}

float TrueTypeFont::getLineHeight() const {
    return std::round((_face->getAscent() + _face->getDescent()) * _style.size);
}

float TrueTypeFont::getAscent() const {
    return std::round(_face->getAscent() * _style.size);
}

float TrueTypeFont::extraWeight() const {
    return _style.bold ? _style.size * kBoldWeightPerPoint : 0;
}

FontFace& TrueTypeFont::faceFor(char32_t character) const {
    if (_face->has(character)) {
        return *_face;
    }
    FontFace* fallback = FontCache::getInstance().getFallbackFace();
    // A character that neither face has goes to the style's own face, so there is a face to return
    // in each case.
    return fallback && fallback->has(character) ? *fallback : *_face;
}

float TrueTypeFont::getAdvance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    // At size 20, bold adds 0.9 points, so a face advance of 0.5 gives 10.9, rounded to 11.
    if (isNew) {
        // Whole points keep every glyph of a line on the pixel grid, and so sharp.
        entry->second = std::round(faceFor(character).getAdvance(character) * _style.size + extraWeight());
    }
    return entry->second;
}

Glyph TrueTypeFont::getGlyph(char32_t character, Layer layer) {
    const bool isOutline = layer == Layer::Outline;
    const auto [entry, isNew] = (isOutline ? _outlines : _fills).try_emplace(character);
    // An empty glyph is stored too, so a space is not rasterised again.
    if (isNew) {
        entry->second = rasterise(character, isOutline ? _style.outlineWidth : 0);
    }
    return entry->second;
}

Glyph TrueTypeFont::rasterise(char32_t character, float outlineWidth) const {
    const float density = pixelsPerPoint();
    auto raster = faceFor(character).rasterise(
        character, {_style.size * density, extraWeight() * density, outlineWidth * density});
    if (raster.picture.isEmpty()) {
        return {};
    }
    // Taken before the picture is moved into the pages. At a density of 2, a picture of 30 by 40
    // pixels covers 15 by 20 points.
    const Rect area(raster.offset / density, Size(raster.picture.getWidth(), raster.picture.getHeight()) / density);
    Glyph glyph = _pages->add(std::move(raster.picture));
    glyph.area = area;
    return glyph;
}

}  // namespace engine

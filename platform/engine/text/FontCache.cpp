/*
 * Creates fonts on demand and keeps them, so equal requests share one object. TrueType styles of
 * the same file share its face, and all TrueType fonts made between two clears share one set of
 * glyph pages.
 */
#include "engine/text/FontCache.h"

#include "base/MissingResources.h"
#include "engine/files/FileUtils.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontFace.h"
#include "engine/text/GlyphPages.h"

namespace engine {

const std::shared_ptr<FontFace>& FontCache::getFace(const std::string& path) {
    // A failed load stays in the map as null, so the file is read and reported only once.
    const auto [entry, isNew] = _faces.try_emplace(path);
    if (isNew) {
        entry->second = FontFace::create(FileUtils::getInstance().readText(path));
        if (!entry->second) {
            base::reportMissing("font", path);
        }
    }
    return entry->second;
}

void FontCache::prepareGlyphPage() {
    if (!_pages) {
        _pages = std::make_shared<GlyphPages>();
    }
    _pages->prepareNextPage();
}

Ref<Font> FontCache::getTrueType(const TrueTypeStyle& style) {
    Ref<Font>& font = _trueTypeFonts[style];
    if (font) {
        return font;
    }
    // The font is stored under the style asked for, even when the fallback face replaces its own.
    const auto& face = getFace(!style.path.empty() && getFace(style.path) ? style.path : kFallbackFontPath);
    if (!_pages) {
        _pages = std::make_shared<GlyphPages>();
    }
    if (face) {
        font = makeRef<TrueTypeFont>(style, face, _pages);
    }
    return font;
}

Ref<Font> FontCache::getBitmap(const std::string& path) {
    Ref<Font>& font = _bitmapFonts[path];
    if (!font) {
        font = BitmapFont::load(path);
    }
    if (!font) {
        base::reportMissing("font", path);
    }
    return font;
}

void FontCache::clear() {
    *this = {};
}

}  // namespace engine

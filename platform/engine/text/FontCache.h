#pragma once

#include <map>

#include "engine/text/TrueTypeFont.h"

namespace engine {

/// The resource that supplies the characters a label's own font lacks. It is read only once one is needed.
inline constexpr const char* kFallbackFontPath = "UI/commom/FNT/fallback.ttc";

/// Fonts by file and style, read through the file utilities. A file that cannot be read is reported as missing.
class FontCache {
public:
    static FontCache& getInstance() { return immortal<FontCache>(); }

    /// The fallback font stands in for an empty path and for a missing file; null when that is missing too.
    Ref<Font> getTrueType(const TrueTypeStyle& style);
    /// Null when it is missing.
    Ref<Font> getBitmap(const std::string& path);
    /// Null when it is missing.
    FontFace* getFallbackFace() { return getFace(kFallbackFontPath).get(); }

    /// See `GlyphPages::prepareNextPage`.
    void prepareGlyphPage();

    void clear();

private:
    const std::shared_ptr<FontFace>& getFace(const std::string& path);

    std::map<std::string, std::shared_ptr<FontFace>> _faces;
    std::map<TrueTypeStyle, Ref<Font>> _trueTypeFonts;
    std::map<std::string, Ref<Font>> _bitmapFonts;
    std::shared_ptr<GlyphPages> _pages;
};

}  // namespace engine

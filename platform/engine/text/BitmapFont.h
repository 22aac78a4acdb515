#pragma once

#include <unordered_map>

#include "engine/text/Font.h"

namespace engine {

/// A font of ready pictures on one page, described by a text file with "common", "page" and "char" lines.
/// Characters that it lacks are left out.
class BitmapFont : public Font {
public:
    /// Null when the description or its page cannot be read.
    static Ref<BitmapFont> load(const std::string& path);

    float getLineHeight() const override { return _lineHeight; }
    float getAscent() const override { return 0; }
    float getAdvance(char32_t character) override;
    Glyph getGlyph(char32_t character, Layer layer) override;

private:
    struct Character {
        Glyph glyph;
        float advance = 0;
    };

    void addCharacter(std::string_view line);

    Ref<Texture> _page;
    float _lineHeight = 0;
    std::unordered_map<char32_t, Character> _characters;
};

}  // namespace engine

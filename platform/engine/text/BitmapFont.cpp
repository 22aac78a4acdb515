/*
 * Reads a bitmap font's text description line by line and answers glyph lookups from the resulting
 * table. The page must be loaded before a character can be stored, since each glyph points to the
 * page's texture and takes its texture coordinates from it.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <sstream>

#include "engine/files/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// The rest of the line after ` key=`.
std::string_view after(std::string_view line, const std::string& key) {
    // The space and the equals sign make the key match whole: "x" does not find "xoffset=" or
    // "max=".
    const std::string mark = ' ' + key + '=';
    const std::size_t at = line.find(mark);
    return at == std::string_view::npos ? std::string_view() : line.substr(at + mark.size());
}

// Yields 0 when the key is absent or no number follows it.
int number(std::string_view line, const std::string& key) {
    const std::string_view text = after(line, key);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string quotedText(std::string_view line, const std::string& key) {
    const std::string_view text = after(line, key);
    return text.starts_with('"') ? std::string(text.substr(1, text.find('"', 1) - 1)) : std::string();
}

}  // namespace

Ref<BitmapFont> BitmapFont::load(const std::string& path) {
    auto font = makeRef<BitmapFont>();
    std::istringstream lines(FileUtils::getInstance().readText(path));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common ")) {
            font->_lineHeight = static_cast<float>(number(line, "lineHeight"));
        } else if (line.starts_with("page ") && !font->_page) {
            font->_page = TextureCache::getInstance().loadBeside(path, quotedText(line, "file"));
        } else if (line.starts_with("char ") && font->_page) {
            font->addCharacter(line);
        }
    }
    return font->_page ? font : nullptr;
}

void BitmapFont::addCharacter(std::string_view line) {
    const Rect pixels({number(line, "x"), number(line, "y")}, {number(line, "width"), number(line, "height")});
    // Offsets are measured down from the top of the line, which is why the ascent is 0.
    const Vec2 offset(number(line, "xoffset"), number(line, "yoffset"));
    // Moves the offset from the picture's top to its bottom edge, with y up: an offset of 4 and a
    // height of 20 place it from -24 to -4. The temporary frame serves only to work out the
    // texture coordinates.
    const Glyph glyph{
        _page, {{offset.x, -offset.y - pixels.size.height}, pixels.size}, SpriteFrame(_page, pixels).getTexCoords()};
    _characters[static_cast<char32_t>(number(line, "id"))] = {glyph, static_cast<float>(number(line, "xadvance"))};
}

float BitmapFont::getAdvance(char32_t character) {
    const auto found = _characters.find(character);
    return found == _characters.end() ? 0 : found->second.advance;
}

Glyph BitmapFont::getGlyph(char32_t character, Layer layer) {
    const auto found = _characters.find(character);
    // There are no outline pictures, so that layer gives an empty glyph, as does an unknown
    // character.
    return found == _characters.end() || layer == Layer::Outline ? Glyph() : found->second.glyph;
}

}  // namespace engine

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct TextLine {
    std::u32string characters;
    float width = 0;
};

/// Text broken into lines.
struct TextLayout {
    std::vector<TextLine> lines;
    /// Of the longest line.
    float width = 0;
};

/// Breaks at line feeds and, with a `maxWidth` above 0, wherever a line would grow wider: at the last space, hyphen or
/// Chinese character, or else (and always with `breaksAnywhere`) right there. Spaces at such a break are dropped.
TextLayout layOutText(std::u32string_view text, const std::function<float(char32_t)>& advanceOf, float maxWidth,
                      bool breaksAnywhere);

}  // namespace engine

/*
 * Cuts text into lines by measuring how many characters fit and taking them off the front until
 * none are left. `layOutText` cleans the text and splits it at line feeds, `firstLineLength` finds
 * each cut, and `addLine` stores the result. Widths come only from the caller's function.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

using Advance = std::function<float(char32_t)>;

bool isWrittenWithoutSpaces(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U",.!?:;)，。！？：；、）》”…";
    if (before == U' ' || after == U' ') {
        return true;
    }
    // Closing punctuation is refused first, so it stays with the character before it even among
    // ideographs.
    return kNeverFirst.find(after) == std::u32string_view::npos &&
           (before == U'-' || isWrittenWithoutSpaces(before) || isWrittenWithoutSpaces(after));
}

/// How many characters go on the first line; at least one.
std::size_t firstLineLength(std::u32string_view text, const Advance& advanceOf, float maxWidth, bool breaksAnywhere) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (at > 0 && (breaksAnywhere || mayBreakBetween(text[at - 1], text[at]))) {
            lastBreak = at;
        }
        width += advanceOf(text[at]);
        // The first character is taken even when it is too wide, so the caller's loop always
        // advances. With advances of 10 and a limit of 35, "ab cd" overflows at "c" and is cut
        // after the space, at 3.
        if (maxWidth > 0 && width > maxWidth && at > 0) {
            return lastBreak > 0 ? lastBreak : at;
        }
    }
    return text.size();
}

void addLine(TextLayout& layout, std::u32string_view characters, const Advance& advanceOf) {
    TextLine& line = layout.lines.emplace_back(TextLine{std::u32string(characters)});
    for (const char32_t character : characters) {
        line.width += advanceOf(character);
    }
    layout.width = std::max(layout.width, line.width);
}

}  // namespace

TextLayout layOutText(std::u32string_view text, const Advance& advanceOf, float maxWidth, bool breaksAnywhere) {
    std::u32string printable(text);
    std::replace(printable.begin(), printable.end(), U'\t', U' ');
    std::erase_if(printable, [](char32_t character) { return character < U' ' && character != U'\n'; });

    TextLayout layout;
    // `<=` gives text that ends in a line feed an empty last line: "a\n" makes two lines. Empty
    // text makes none.
    for (std::size_t start = 0; start <= printable.size() && !printable.empty();) {
        const std::size_t end = std::min(printable.find(U'\n', start), printable.size());
        std::u32string_view rest = std::u32string_view(printable).substr(start, end - start);
        do {
            std::u32string_view line = rest.substr(0, firstLineLength(rest, advanceOf, maxWidth, breaksAnywhere));
            rest.remove_prefix(line.size());
            // Spaces go only where a line was wrapped; those before a line feed or at the end of
            // the text stay and count in the width.
            if (!rest.empty()) {
                line = line.substr(0, line.find_last_not_of(U' ') + 1);
                rest.remove_prefix(std::min(rest.find_first_not_of(U' '), rest.size()));
            }
            addLine(layout, line, advanceOf);
        } while (!rest.empty());
        start = end + 1;
    }
    return layout;
}

}  // namespace engine

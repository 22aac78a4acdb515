/*
 * Converts between UTF-8 and code points, and cuts text at a byte limit. Decoding takes one
 * character at a time through decodeFirst, whose default result, U+FFFD with length 1, steps over
 * a single bad byte.
 */
#include "base/Utf8.h"

#include <array>
#include <bit>

namespace base {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The first character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kFirstOfLength = {0, 0x80, 0x800, 0x10000};

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

struct Decoded {
    char32_t character = kReplacement;
    std::size_t length = 1;
};

Decoded decodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 is 11100010, so 3, and the mask 0x7F >> 3 below
    // keeps its low four bits, 0010.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return {lead, 1};
    }
    if (length == 1 || length > kFirstOfLength.size() || length > text.size()) {
        return {};
    }
    char32_t value = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!isContinuation(byte)) {
            return {};
        }
        value = value << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms, such as 0xC0 0x80 for 0, as well as surrogates and values above
    // 0x10FFFF.
    return value >= kFirstOfLength[length - 1] && isCharacter(value) ? Decoded{value, length} : Decoded{};
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Decoded first = decodeFirst(text);
        characters += first.character;
        text.remove_prefix(first.length);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t given : characters) {
        const char32_t value = isCharacter(given) ? given : kReplacement;
        int following = (value >= kFirstOfLength[1]) + (value >= kFirstOfLength[2]) + (value >= kFirstOfLength[3]);
        // For U+20AC two bytes follow: 0xFF80 >> 2 has the low byte 0xE0, which with the top bits,
        // 2, gives 0xE2.
        const unsigned leadMark = following == 0 ? 0 : 0xFF80U >> following;
        text += static_cast<char>(leadMark | value >> 6 * following);
        while (following-- > 0) {
            text += static_cast<char>(0x80 | (value >> 6 * following & 0x3F));
        }
    }
    return text;
}

std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes) {
    // Backs up while the first byte left out is a continuation, since a cut there would split a
    // character.
    while (maxBytes > 0 && maxBytes < text.size() && isContinuation(text[maxBytes])) {
        --maxBytes;
    }
    return text.substr(0, maxBytes);
}

}  // namespace base

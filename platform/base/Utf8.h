#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

/// Each byte that is not part of a valid character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view characters);

/// The longest beginning of the text that has at most `maxBytes` bytes and does not end inside a character.
std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes);

}  // namespace base

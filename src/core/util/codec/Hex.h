/*
 * Writes bytes as hexadecimal text, high digit first: 167 gives "a7".
 */
#pragma once

#include <cstddef>
#include <string>

/// Two lower-case digits a byte.
inline std::string toHex(const void* bytes, std::size_t count) {
    constexpr const char* kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(2 * count);
    for (std::size_t index = 0; index < count; ++index) {
        // Reading through `unsigned char` keeps bytes from 128 up from becoming negative indexes.
        const unsigned byte = static_cast<const unsigned char*>(bytes)[index];
        text += kDigits[byte / 16];
        text += kDigits[byte % 16];
    }
    return text;
}

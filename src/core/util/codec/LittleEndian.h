#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

/// Turns `count` elements of `elementSize` bytes each between little-endian and the processor's order, in place.
inline void LittleRevBytes(void* elements, std::size_t elementSize, std::size_t count) {
    if constexpr (std::endian::native == std::endian::big) {
        auto* bytes = static_cast<unsigned char*>(elements);
        for (std::size_t index = 0; index < count; ++index) {
            std::reverse(bytes + index * elementSize, bytes + (index + 1) * elementSize);
        }
    }
}

inline std::uint32_t LittleLong(std::uint32_t word) {
    LittleRevBytes(&word, sizeof word, 1);
    return word;
}

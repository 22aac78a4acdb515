#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// The rules that turn type and field names into ids. They run in the compiler only.
namespace record {

/// CRC-16/CCITT-FALSE of a type name or a field name.
consteval std::int16_t shortIdOf(std::string_view name) {
    constexpr unsigned kPolynomial = 0x1021;
    unsigned crc = 0xFFFF;
    for (const char character : name) {
        crc ^= static_cast<unsigned>(static_cast<unsigned char>(character)) << 8U;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000U) != 0 ? (crc << 1U) ^ kPolynomial : crc << 1U;
        }
    }
    return static_cast<std::int16_t>(crc);
}

/// No standard CRC-64: the register shifts right although the polynomial is not bit-reversed.
consteval std::int64_t longIdOf(std::string_view typeName) {
    constexpr std::uint64_t kPolynomial = 0x42F0E1EBA9EA3693;
    std::uint64_t crc = 0;
    for (const char character : typeName) {
        crc ^= static_cast<unsigned char>(character);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1U) != 0 ? (crc >> 1U) ^ kPolynomial : crc >> 1U;
        }
    }
    return static_cast<std::int64_t>(crc);
}

constexpr std::size_t kTypeTagLength = 3;

/// The two bytes of a 16-bit type id, high byte first, in unpadded base64.
consteval std::array<char, kTypeTagLength> typeTagOf(std::int16_t shortId) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const unsigned bits = static_cast<unsigned>(static_cast<std::uint16_t>(shortId)) << 2U;
    return {kAlphabet[bits >> 12U], kAlphabet[(bits >> 6U) & 63U], kAlphabet[bits & 63U]};
}

}  // namespace record

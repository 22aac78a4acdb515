/*
 * Computes CRC-32 from a table built at compile time, and MD4 and MD5 sums by taking a digest
 * context through init, update and final. The 32-bit digest sums then go through `fold`.
 */
#include "core/util/codec/Hash.h"

#include "core/util/codec/Hex.h"
#include "core/util/codec/LittleEndian.h"

namespace {

constexpr auto kCrcTable = [] {
    constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) {
            // Entry 128 shows the effect: seven shifts bring its single bit to the bottom, and the
            // eighth brings in the polynomial, so the entry is 0xEDB88320 itself.
            crc = (crc & 1U) != 0 ? (crc >> 1U) ^ kReflectedPolynomial : crc >> 1U;
        }
        table[byte] = crc;
    }
    return table;
}();

std::uint32_t fold(const DigestBytes& digest) {
    const auto words = std::bit_cast<DigestContext::State>(digest);
    // Swapping the bytes once after the exclusive or equals swapping each word before it.
    return LittleLong(words[0] ^ words[1] ^ words[2] ^ words[3]);
}

}  // namespace

MD5::MD5(const void* bytes, std::size_t length) {
    DigestContext context;
    MD5_Init(context);
    MD5_Update(context, bytes, length);
    _digest = MD5_Final(context);
}

std::string MD5::hex() const {
    return toHex(_digest.data(), _digest.size());
}

void Hash::CRC32_InitChecksum(std::uint32_t& crc) {
    // Starting from all ones lets leading zero bytes change the sum; from 0 they would leave it at
    // 0.
    crc = ~std::uint32_t{0};
}

void Hash::CRC32_UpdateChecksum(std::uint32_t& crc, const void* bytes, std::size_t length) {
    for (std::size_t index = 0; index < length; ++index) {
        crc = kCrcTable[(crc ^ static_cast<const unsigned char*>(bytes)[index]) & 0xFFU] ^ (crc >> 8U);
    }
}

void Hash::CRC32_FinishChecksum(std::uint32_t& crc) {
    // Must run once, after the last update. With no bytes at all the result is 0.
    crc = ~crc;
}

std::uint32_t Hash::CRC32_BlockChecksum(const void* bytes, std::size_t length) {
    std::uint32_t crc = 0;
    CRC32_InitChecksum(crc);
    CRC32_UpdateChecksum(crc, bytes, length);
    CRC32_FinishChecksum(crc);
    return crc;
}

std::uint32_t Hash::MD4_BlockChecksum(const void* bytes, std::size_t length) {
    DigestContext context;
    MD4_Init(context);
    MD4_Update(context, bytes, length);
    return fold(MD4_Final(context));
}

std::uint32_t Hash::MD5_BlockChecksum(const void* bytes, std::size_t length) {
    return fold(MD5(bytes, length).bytes());
}

#pragma once

#include <string>

#include "core/util/codec/MessageDigest.h"

/// An MD5 digest; all zeros when made without bytes.
class MD5 {
public:
    MD5() = default;
    MD5(const void* bytes, std::size_t length);

    const DigestBytes& bytes() const { return _digest; }
    /// 32 lower-case digits, as the servers list their sums.
    std::string hex() const;
    bool operator==(const MD5&) const = default;

private:
    DigestBytes _digest{};
};

/// Checksums that notice changed files. None of them is fit for security.
class Hash {
public:
    /// The CRC-32 of IEEE 802.3, in steps or at once.
    static void CRC32_InitChecksum(std::uint32_t& crc);
    static void CRC32_UpdateChecksum(std::uint32_t& crc, const void* bytes, std::size_t length);
    static void CRC32_FinishChecksum(std::uint32_t& crc);
    static std::uint32_t CRC32_BlockChecksum(const void* bytes, std::size_t length);

    /// The digest folded to 32 bits: the exclusive or of its four little-endian words.
    static std::uint32_t MD4_BlockChecksum(const void* bytes, std::size_t length);
    static std::uint32_t MD5_BlockChecksum(const void* bytes, std::size_t length);

    static MD5 MD5_BlockChecksum_128(const void* bytes, std::size_t length) { return {bytes, length}; }

    /// Short names of the four checksums above.
    static constexpr auto& CRC_32 = CRC32_BlockChecksum;
    static constexpr auto& MD4_32 = MD4_BlockChecksum;
    static constexpr auto& MD5_32 = MD5_BlockChecksum;
    static constexpr auto& MD5_128 = MD5_BlockChecksum_128;
};

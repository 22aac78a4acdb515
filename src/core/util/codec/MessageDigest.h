#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The running state of MD4 (RFC 1320) or MD5 (RFC 1321). The two differ only in how they fold in a block.
struct DigestContext {
    using State = std::array<std::uint32_t, 4>;
    using Block = std::array<std::uint32_t, 16>;

    State state{};
    /// The bytes of the block that is not yet full.
    Block pending{};
    std::uint64_t byteCount = 0;
};

using DigestBytes = std::array<std::uint8_t, 16>;

void MD4_Init(DigestContext& context);
void MD4_Update(DigestContext& context, const void* bytes, std::size_t length);
DigestBytes MD4_Final(DigestContext& context);

void MD5_Init(DigestContext& context);
void MD5_Update(DigestContext& context, const void* bytes, std::size_t length);
DigestBytes MD5_Final(DigestContext& context);
void MD5_Transform(DigestContext::State& state, const DigestContext::Block& block);

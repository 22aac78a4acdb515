/*
 * Computes MD4 and MD5 over input that arrives in pieces of any length. Both share `update`, which
 * gathers 64-byte blocks, and `finish`, which pads the message; they differ in the transform
 * passed in. A context goes through init, any number of updates, and final once. Words are in the
 * processor's order inside the transforms but little-endian in the input and the digest, so
 * `LittleRevBytes` stands at each crossing.
 */
#include "core/util/codec/MessageDigest.h"

#include <cstring>

#include "core/util/codec/LittleEndian.h"

namespace {

using Word = std::uint32_t;
using State = DigestContext::State;
using Block = DigestContext::Block;
using Transform = void (*)(State&, const Block&);

constexpr State kInitialState{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
constexpr unsigned kStepsPerRound = 16;

/// The integer part of 2^32 * |sin(step + 1)|.
constexpr Word kMd5Sines[] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};

void addTo(State& state, const State& working) {
    for (std::size_t index = 0; index < state.size(); ++index) {
        state[index] += working[index];
    }
}

// The rounds take the block's words in different orders: as they come, then by columns (0, 4, 8,
// 12, 1 and so on), then by the table. Each step shifts the roles of the four variables, and as 48
// is a multiple of four they are back in place for `addTo`.
void md4Transform(State& state, const Block& block) {
    static constexpr int kShifts[3][4] = {{3, 7, 11, 19}, {3, 5, 9, 13}, {3, 9, 11, 15}};
    static constexpr unsigned kThirdRoundOrder[] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};
    constexpr Word kRootOfTwo = 0x5A827999;
    constexpr Word kRootOfThree = 0x6ED9EBA1;
    auto [a, b, c, d] = state;
    for (unsigned round = 0; round < 3; ++round) {
        for (unsigned step = 0; step < kStepsPerRound; ++step) {
            Word sum = a;
            if (round == 0) {
                sum += ((b & c) | (~b & d)) + block[step];
            } else if (round == 1) {
                sum += ((b & c) | (b & d) | (c & d)) + block[step % 4 * 4 + step / 4] + kRootOfTwo;
            } else {
                sum += (b ^ c ^ d) + block[kThirdRoundOrder[step]] + kRootOfThree;
            }
            a = d;
            d = c;
            c = b;
            b = std::rotl(sum, kShifts[round][step % 4]);
        }
    }
    addTo(state, {a, b, c, d});
}

// From an empty context, 100 bytes fill one block, which is transformed at once, and leave 36 in
// `pending`. A length of 0 reads nothing.
void update(DigestContext& context, const void* bytes, std::size_t length, Transform transform) {
    const auto* next = static_cast<const unsigned char*>(bytes);
    while (length > 0) {
        const std::size_t filled = context.byteCount % sizeof(Block);
        const std::size_t taken = std::min(length, sizeof(Block) - filled);
        std::memcpy(reinterpret_cast<unsigned char*>(context.pending.data()) + filled, next, taken);
        context.byteCount += taken;
        next += taken;
        length -= taken;
        if (filled + taken == sizeof(Block)) {
            LittleRevBytes(context.pending.data(), sizeof(Word), context.pending.size());
            transform(context.state, context.pending);
        }
    }
}

/// Closes the message with a 1 bit, zeros, and its length in bits at the end of a block.
DigestBytes finish(DigestContext& context, Transform transform) {
    static constexpr unsigned char kPadding[sizeof(Block)] = {0x80};
    // Taken before the padding, because `update` adds the padding to `byteCount` as well.
    std::uint64_t bitCount = context.byteCount * 8;
    LittleRevBytes(&bitCount, sizeof bitCount, 1);
    // The padding is 1 to 64 bytes long and leaves 8 free for the length. A message of 3 bytes
    // gets 53 and reaches 56; one of 56 bytes gets 64 and reaches 120, so it takes a second block.
    update(context, kPadding, sizeof(Block) - (context.byteCount + sizeof bitCount) % sizeof(Block), transform);
    update(context, &bitCount, sizeof bitCount, transform);
    // On a big-endian processor this changes the state in place, so the context needs a new init
    // before further use.
    LittleRevBytes(context.state.data(), sizeof(Word), context.state.size());
    return std::bit_cast<DigestBytes>(context.state);
}

}  // namespace

void MD4_Init(DigestContext& context) {
    // Assigning the whole context also sets `byteCount` to 0, which drops the unfinished block of
    // an earlier message.
    context = {.state = kInitialState};
}

void MD4_Update(DigestContext& context, const void* bytes, std::size_t length) {
    update(context, bytes, length, md4Transform);
}

DigestBytes MD4_Final(DigestContext& context) {
    return finish(context, md4Transform);
}

void MD5_Init(DigestContext& context) {
    context = {.state = kInitialState};
}

void MD5_Update(DigestContext& context, const void* bytes, std::size_t length) {
    update(context, bytes, length, MD5_Transform);
}

DigestBytes MD5_Final(DigestContext& context) {
    return finish(context, MD5_Transform);
}

// Expects words already in the processor's order. `step` counts on through all rounds, and the
// remainder by 16 picks the word: the second round starts at (5 * 16 + 1) % 16 = 1 and goes on
// with 6, the third takes 5 and 8, the fourth 0 and 7.
void MD5_Transform(State& state, const Block& block) {
    static constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    const Word* words = block.data();
    auto [a, b, c, d] = state;
    for (unsigned step = 0; step < 4 * kStepsPerRound; ++step) {
        const unsigned round = step / kStepsPerRound;
        Word sum = a + kMd5Sines[step];
        if (round == 0) {
            sum += ((b & c) | (~b & d)) + words[step];
        } else if (round == 1) {
            sum += ((b & d) | (c & ~d)) + words[(5 * step + 1) % kStepsPerRound];
        } else if (round == 2) {
            sum += (b ^ c ^ d) + words[(3 * step + 5) % kStepsPerRound];
        } else {
            sum += (c ^ (b | ~d)) + words[7 * step % kStepsPerRound];
        }
        a = d;
        d = c;
        c = b;
        // `b` still holds its old value here, so the rotated sum is added to it, whereas MD4
        // replaces it.
        b += std::rotl(sum, kShifts[round][step % 4]);
    }
    addTo(state, {a, b, c, d});
}

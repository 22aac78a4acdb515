/*
 * Enciphers and deciphers a byte string as one ring of 32-bit words under a four-word key.
 * `encrypt` appends the plain length as the last word, runs the cycles and returns whole words.
 * `decrypt` runs the same cycles backwards, then uses that last word both to check the result and
 * to cut off the padding. Byte order is handled only in `toWords` and `toBytes`.
 */
#include "core/util/codec/Xxtea.h"

#include <cstring>
#include <vector>

#include "core/util/codec/LittleEndian.h"

namespace xxtea {
namespace {

using Word = std::uint32_t;
using Words = std::vector<Word>;

constexpr Word kDelta = 0x9E3779B9;
constexpr std::size_t kKeyWords = 4;

std::size_t wordsFor(std::size_t byteCount) {
    return (byteCount + sizeof(Word) - 1) / sizeof(Word);
}

/// Cuts the bytes, or pads them with zeros, to fill exactly `count` words.
Words toWords(std::string_view bytes, std::size_t count) {
    Words words(count);
    bytes.copy(reinterpret_cast<char*>(words.data()), count * sizeof(Word));
    LittleRevBytes(words.data(), sizeof(Word), count);
    return words;
}

std::string toBytes(Words& words, std::size_t byteCount) {
    LittleRevBytes(words.data(), sizeof(Word), words.size());
    return {reinterpret_cast<const char*>(words.data()), byteCount};
}

Word cyclesFor(std::size_t wordCount) {
    // Short texts get more cycles: 2 words get 32, and more than 52 words get 6. The count must
    // not be 0.
    return static_cast<Word>(6 + 52 / wordCount);
}

/// What one cycle adds to the word at `index`, from its two neighbours in the ring of words.
Word mix(const Word* words, std::size_t count, std::size_t index, Word sum, const Word* key) {
    const Word before = words[index == 0 ? count - 1 : index - 1];
    const Word after = words[index + 1 == count ? 0 : index + 1];
    const Word keyWord = key[(index ^ (sum >> 2U)) % kKeyWords];
    return (((before >> 5U) ^ (after << 2U)) + ((after >> 3U) ^ (before << 4U))) ^ ((sum ^ after) + (keyWord ^ before));
}

void encipher(Word* words, std::size_t count, const Word* key) {
    for (Word cycle = 1; cycle <= cyclesFor(count); ++cycle) {
        for (std::size_t index = 0; index < count; ++index) {
            words[index] += mix(words, count, index, cycle * kDelta, key);
        }
    }
}

// Undoes `encipher` by running both loops backwards. Each `mix` then sees the same two neighbours
// as when enciphering, so exactly what was added is subtracted; in another order the neighbours
// would differ. The multiples of `kDelta` wrap modulo 2^32 alike in both directions.
void decipher(Word* words, std::size_t count, const Word* key) {
    for (Word cycle = cyclesFor(count); cycle > 0; --cycle) {
        for (std::size_t index = count; index-- > 0;) {
            words[index] -= mix(words, count, index, cycle * kDelta, key);
        }
    }
}

}  // namespace

std::string encrypt(std::string_view plain, std::string_view key) {
    // Five bytes fill two words, and the length makes a third, so 12 bytes come out.
    Words words = toWords(plain, wordsFor(plain.size()) + 1);
    words.back() = static_cast<Word>(plain.size());
    encipher(words.data(), words.size(), toWords(key, kKeyWords).data());
    return toBytes(words, words.size() * sizeof(Word));
}

std::optional<std::string> decrypt(std::string_view cipher, std::string_view key) {
    if (cipher.size() < sizeof(Word)) {
        return std::nullopt;
    }
    if (cipher.size() == sizeof(Word)) {
        // A word that is its own neighbour cannot be deciphered, but only the empty text enciphers to a single word.
        return std::string();
    }
    Words words = toWords(cipher, wordsFor(cipher.size()));
    decipher(words.data(), words.size(), toWords(key, kKeyWords).data());
    const std::size_t plainSize = words.back();
    const std::size_t room = cipher.size() - sizeof(Word);
    // A cipher text of 12 bytes has room for 8, so only lengths from 5 to 8 fit. The first test
    // must come before the subtraction, which would otherwise wrap.
    if (plainSize > room || room - plainSize >= sizeof(Word)) {
        return std::nullopt;
    }
    return toBytes(words, plainSize);
}

}  // namespace xxtea

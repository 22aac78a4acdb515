/*
 * Compares the digests, checksums and ciphers with known values, then checks the resource cipher
 * built on them. MD4 is fed in pieces through its context, MD5 is computed in one call. The
 * resource cipher puts a marker before the XXTEA data, and the marker decides whether a file is
 * deciphered or returned as it is.
 */
#include <gmock/gmock.h>

#include "core/util/ResourcesXxTeaDecoder.h"
#include "core/util/codec/Hash.h"
#include "core/util/codec/Hex.h"
#include "core/util/codec/Xxtea.h"

namespace {

using namespace std::string_literals;

/// Fed in two uneven pieces.
std::string md4Hex(std::string_view text) {
    // For the 80-character text the pieces have 26 and 54 bytes, so the second one crosses the
    // 64-byte block in the middle. For the empty text both are empty.
    const std::size_t firstPiece = text.size() / 3;
    DigestContext context;
    MD4_Init(context);
    MD4_Update(context, text.data(), firstPiece);
    MD4_Update(context, text.data() + firstPiece, text.size() - firstPiece);
    const DigestBytes digest = MD4_Final(context);
    return toHex(digest.data(), digest.size());
}

TEST(Checksums, DigestsMatchTheVectorsOfTheirRfcs) {
    const struct {
        std::string text, md4, md5;
    } cases[] = {
        {"", "31d6cfe0d16ae931b73c59d7e0c089c0", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "a448017aaf21d8525fc10ae87aa6729d", "900150983cd24fb0d6963f7d28e17f72"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "043f8582f241db351ce627e153e7f0e4",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "e33b4ddc9c38f2199c3e7b164fcc0536", "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, md4, md5] : cases) {
        EXPECT_EQ(md4Hex(text), md4);
        EXPECT_EQ(Hash::MD5_128(text.data(), text.size()).hex(), md5);
    }
    // With 56 bytes, the length no longer fits into the message's last block.
    EXPECT_EQ(MD5("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 56).hex(),
              "8215ef0796a20bcaaae116d3876c664a");
}

TEST(Checksums, ThirtyTwoBitSums) {
    EXPECT_EQ(Hash::CRC_32("123456789", 9), 0xCBF43926U);
    EXPECT_EQ(Hash::CRC_32(nullptr, 0), 0U);
    // The sum is the digest's four words combined by XOR, each read with its lowest byte first: d4
    // 1d 8c d9 becomes 0xD98C1DD4. A null pointer is allowed with length 0.
    EXPECT_EQ(Hash::MD5_32(nullptr, 0), 0xD98C1DD4U ^ 0x04B2008FU ^ 0x980980E9U ^ 0x7E42F8ECU);
    EXPECT_EQ(Hash::MD4_32(nullptr, 0), 0xE0CFD631U ^ 0x31E96AD1U ^ 0xD7593CB7U ^ 0xC089C0E0U);
}

TEST(Xxtea, MatchesAnIndependentImplementation) {
    const std::string cipher = xxtea::encrypt("hello", "key");
    // The 5 bytes are padded to 8 and followed by 4 bytes for the length, which makes 12 bytes or
    // 24 digits.
    EXPECT_EQ(toHex(cipher.data(), cipher.size()), "6e3cff4b67f75e4c6bd3c86e");
    // A short key is filled up with zero bytes, and of a long one only the first 16 bytes count.
    // The s suffix keeps the zeros in the literal.
    EXPECT_EQ(xxtea::encrypt("hello", "key\0\0"s), cipher);
    EXPECT_EQ(xxtea::encrypt("hello", "0123456789abcdef-ignored"), xxtea::encrypt("hello", "0123456789abcdef"));
}

TEST(Xxtea, EveryLengthComesBackAndDamageIsNoticed) {
    // Covers the lengths 0 to 39 with every remainder of the 4-byte words. The appended bytes
    // begin with a zero and include values beyond ASCII.
    for (std::string plain; plain.size() < 40; plain += static_cast<char>(plain.size() * 37)) {
        EXPECT_EQ(xxtea::decrypt(xxtea::encrypt(plain, "key"), "key"), plain);
    }
    const std::string cipher = xxtea::encrypt("a secret garden", "key");
    EXPECT_EQ(xxtea::decrypt(cipher, "other"), std::nullopt);
    // Leaves 19 of 20 bytes, which is no whole number of words.
    EXPECT_EQ(xxtea::decrypt(cipher.substr(0, cipher.size() - 1), "key"), std::nullopt);
    EXPECT_EQ(xxtea::decrypt("abc", "key"), std::nullopt);
}

TEST(ResourceCipher, DeciphersOnlyWhatCarriesTheMarker) {
    const auto cipher = ResourcesXxTeaDecoder::create();
    cipher->setXXTeaKey("key", ResourcesXxTeaDecoder::kResourceMarker);
    const std::string file = cipher->encryptData("hello");
    EXPECT_EQ(file, "tolmek" + xxtea::encrypt("hello", "key"));
    // Data without the complete marker comes back unchanged, even the shorter "tol". With the
    // marker, whatever cannot be deciphered reads as empty.
    const std::pair<std::string, std::string> cases[] = {
        {file, "hello"},   {"plain text", "plain text"},
        {"tol", "tol"},    {"tolmek", ""},
        {"tolmekabc", ""}, {"tolmek" + xxtea::encrypt("hello", "other"), ""}};
    for (const auto& [stored, content] : cases) {
        EXPECT_EQ(cipher->decodeData(stored), content);
    }

    // Without a key nothing may be taken for enciphered: a plain file would read as empty.
    cipher->cleanupXXTEAKeyAndSign();
    EXPECT_FALSE(cipher->isEncrypt("plain text"));
    EXPECT_EQ(cipher->decodeData(file), file);
    EXPECT_EQ(cipher->encryptData("hello"), "");

    // With a key but no marker, the data is deciphered from its first byte.
    cipher->setXXTeaKey("key");
    EXPECT_EQ(cipher->decodeData(xxtea::encrypt("body", "key")), "body");
}

}  // namespace

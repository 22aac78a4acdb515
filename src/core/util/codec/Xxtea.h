#pragma once

#include <optional>
#include <string>
#include <string_view>

/// XXTEA over byte texts. The plain bytes are packed into little-endian words and followed by a word that holds their
/// count. A key is padded with zeros, or cut, to 16 bytes.
namespace xxtea {

std::string encrypt(std::string_view plain, std::string_view key);

/// Nothing when the length word does not fit the cipher text: a wrong key, or damaged data.
std::optional<std::string> decrypt(std::string_view cipher, std::string_view key);

}  // namespace xxtea

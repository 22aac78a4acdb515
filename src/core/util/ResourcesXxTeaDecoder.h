#pragma once

#include <string>
#include <string_view>

#include "engine/Ref.h"

/// XXTEA with a key, and optionally a marker in front of every enciphered buffer. Resource files have the marker, and
/// the bodies of server messages do not. Once the key is set, any thread may use the const operations.
class ResourcesXxTeaDecoder : public engine::RefCounted {
public:
    /// What an enciphered resource file begins with.
    static constexpr std::string_view kResourceMarker = "tolmek";

    static engine::Ref<ResourcesXxTeaDecoder> create();

    /// An empty key or marker switches the cipher off.
    void setXXTeaKey(std::string_view key, std::string_view marker);
    /// Leaves the marker as it is. An empty key switches the cipher off.
    void setXXTeaKey(std::string_view key);
    /// Forgets the key and the marker, and so switches the cipher off: with no marker every buffer would count as
    /// enciphered, and would be deciphered with no key into nothing.
    void cleanupXXTEAKeyAndSign();

    /// Whether `decodeData` would decipher these bytes: a key is set and they begin with the marker.
    bool isEncrypt(std::string_view bytes) const;
    /// Bytes that are not enciphered come back unchanged. Damaged ones, or those of another key, give nothing.
    std::string decodeData(std::string bytes) const;
    /// Empty when no key is set.
    std::string encryptData(std::string_view bytes) const;

private:
    /// Empty while no key is set.
    std::string _key;
    std::string _marker;
};

/*
 * Wraps the XXTEA codec with a stored key and marker: enciphering puts the marker in front, and
 * deciphering strips it once `isEncrypt` has found it.
 */
#include "core/util/ResourcesXxTeaDecoder.h"

#include "core/util/codec/Xxtea.h"

engine::Ref<ResourcesXxTeaDecoder> ResourcesXxTeaDecoder::create() {
    return engine::makeRef<ResourcesXxTeaDecoder>();
}

void ResourcesXxTeaDecoder::setXXTeaKey(std::string_view key, std::string_view marker) {
    if (key.empty() || marker.empty()) {
        // The old marker stays, and takes effect again when a key alone is set.
        _key.clear();
        return;
    }
    _key = key;
    _marker = marker;
}

void ResourcesXxTeaDecoder::setXXTeaKey(std::string_view key) {
    _key = key;
}

void ResourcesXxTeaDecoder::cleanupXXTEAKeyAndSign() {
    _key.clear();
    _marker.clear();
}

bool ResourcesXxTeaDecoder::isEncrypt(std::string_view bytes) const {
    return !_key.empty() && bytes.starts_with(_marker);
}

std::string ResourcesXxTeaDecoder::decodeData(std::string bytes) const {
    if (!isEncrypt(bytes)) {
        return bytes;
    }
    // A failed decipher and an enciphered empty text both give the empty string, so the result
    // does not tell them apart.
    return xxtea::decrypt(std::string_view(bytes).substr(_marker.size()), _key).value_or(std::string());
}

std::string ResourcesXxTeaDecoder::encryptData(std::string_view bytes) const {
    return _key.empty() ? std::string() : _marker + xxtea::encrypt(bytes, _key);
}

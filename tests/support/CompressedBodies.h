#pragma once

#include <string>

namespace support {

/// So many zero bytes, compressed in the gzip format or in the zlib one that HTTP calls deflate.
std::string compressedZeros(std::size_t count, bool isGzip);

/// A request with that method and path ("POST /x") and the compressed body, sent with a length or in chunks.
std::string compressedRequest(const std::string& start, const std::string& encoding, const std::string& body,
                              bool isChunked);

}  // namespace support

#include "support/CompressedBodies.h"

#include <zlib.h>

#include <array>
#include <cstdio>

namespace support {

std::string compressedZeros(std::size_t count, bool isGzip) {
    z_stream stream{};
    constexpr int kMemoryLevel = 8;
    constexpr int kGzipWindow = 16 + 15;
    constexpr int kZlibWindow = 15;
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, isGzip ? kGzipWindow : kZlibWindow, kMemoryLevel,
                 Z_DEFAULT_STRATEGY);
    std::string zeros(std::size_t{1024} * 1024, '\0');
    std::string compressed;
    std::array<char, 64 * 1024> out{};
    for (std::size_t left = count; true;) {
        const std::size_t taken = std::min(left, zeros.size());
        left -= taken;
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(taken);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int result = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            result = deflate(&stream, flush);
            compressed.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
        if (result == Z_STREAM_END) {
            break;
        }
    }
    deflateEnd(&stream);
    return compressed;
}

std::string compressedRequest(const std::string& start, const std::string& encoding, const std::string& body,
                              bool isChunked) {
    std::string request = start + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
                          "Content-Encoding: " + encoding + "\r\n";
    if (!isChunked) {
        return request + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    }
    request += "Transfer-Encoding: chunked\r\n\r\n";
    constexpr std::size_t kChunkBytes = 4096;
    for (std::size_t offset = 0; offset < body.size(); offset += kChunkBytes) {
        const std::string chunk = body.substr(offset, kChunkBytes);
        std::array<char, 16> size{};
        std::snprintf(size.data(), size.size(), "%zx", chunk.size());
        request += std::string(size.data()) + "\r\n" + chunk + "\r\n";
    }
    return request + "0\r\n\r\n";
}

}  // namespace support

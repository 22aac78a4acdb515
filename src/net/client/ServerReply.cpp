/*
 * Reads a numeric status out of raw header text, turning whatever cannot be read into
 * `kStatusBadReply`.
 */
#include "net/client/ServerReply.h"

#include <algorithm>
#include <charconv>

int getStatusCodeFromResponseHead(std::string_view headers, std::string_view name) {
    const std::string label = std::string(name) + ':';
    const std::size_t labelStart = headers.find(label);
    if (labelStart == std::string_view::npos) {
        return kStatusBadReply;
    }
    std::string_view value = headers.substr(labelStart + label.size());
    // A blank value makes the search return npos, which `min` limits to the length, as a larger
    // `remove_prefix` is undefined.
    value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
    // `std::from_chars` accepts no plus sign. It stops at the first character after the digits, so
    // " +12\r\n" gives 12.
    if (value.starts_with('+')) {
        value.remove_prefix(1);
    }
    int status = 0;
    const auto parsed = std::from_chars(value.data(), value.data() + value.size(), status);
    return parsed.ec == std::errc() ? status : kStatusBadReply;
}

#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string_view>

namespace record::internal {

/// Parses the object or array at the start of the text into the document. Returns what is wrong, if anything.
/// Nesting far deeper than any record's is refused before it can exhaust the stack.
std::optional<std::string_view> parseJsonRoot(std::string_view text, rapidjson::Document& document);

}  // namespace record::internal

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

/// Notes that a resource could not be had, and logs that once. `kind` is a word such as "frame", "node" or "text".
void reportMissing(std::string_view kind, std::string_view name);

/// Everything reported since the last call, each as "kind name", sorted.
std::vector<std::string> takeMissingResources();

}  // namespace base

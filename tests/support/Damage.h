#pragma once

#include <set>
#include <string>
#include <vector>

namespace support {

/// Damaged copies of a file, the same ones for the same seed: cut short at several points, with bytes flipped, and,
/// when the file is JSON, with members or elements removed or given another type. About `count` of them.
std::vector<std::string> damagedCopies(const std::string& whole, unsigned seed, int count = 40);

/// The JSON text with every number inside the root's member set to the value, but that member's own "id".
std::string withEveryNumberAs(const std::string& json, const char* member, int value);

/// The paths of every file and folder below the folder, relative to it.
std::set<std::string> pathsBelow(const std::string& folder);

}  // namespace support

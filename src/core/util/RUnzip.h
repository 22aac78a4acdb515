#pragma once

#include <string>

class RUnzip {
public:
    /// Unpacks a zip archive below the destination folder. A directory entry replaces the folder of that name with
    /// all it held before. Entries whose names would leave the destination are skipped.
    /// False when the archive is damaged or a file cannot be written; what was unpacked until then stays.
    static bool Unzip(const std::string& zipPath, const std::string& destination);
};

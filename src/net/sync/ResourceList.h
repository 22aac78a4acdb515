#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// A file that the resource server wants kept in the document directory.
struct ResourceFile {
    std::string name;
    /// Of the deciphered bytes.
    std::string md5;
    /// The full path, which lies inside the document directory.
    std::string savePath;
    float kilobytes = 0;
};

/// The resource server's list of files.
struct ResourceList {
    /// Nothing when the text is not such a list. A name's first entry counts, and a file that would lie outside the
    /// document directory is left out.
    static std::optional<ResourceList> parse(std::string_view json, const std::string& documentDir);

    std::map<std::string, ResourceFile> normalFiles;
    /// Songs are fetched one by one before their play, so only their sums are listed, by name.
    std::map<std::string, std::string> musicSums;
};

/*
 * Sums files and texts with MD5, and writes files after making their folder; both writers go
 * through `makeFolderOf` first.
 */
#include "core/util/FileManagement.h"

#include "base/Files.h"
#include "core/util/codec/Hash.h"
#include "engine/files/FileUtils.h"

std::string FileManagement::GetFileMD5(const std::string& path) {
    return GetStringMD5(engine::FileUtils::getInstance().readText(path));
}

// Reads through `base::readFile` and the decoder it is given, not through the shared `FileUtils`
// instance. An empty decoder sums the bytes as they lie in the file.
std::string FileManagement::GetFileMD5(const std::string& path, const std::function<std::string(std::string)>& decode) {
    std::optional<std::string> bytes = base::readFile(path);
    if (!bytes) {
        return GetStringMD5({});
    }
    return GetStringMD5(decode ? decode(std::move(*bytes)) : *bytes);
}

std::string FileManagement::GetStringMD5(std::string_view text) {
    return MD5(text.data(), text.size()).hex();
}

bool FileManagement::WriteFile(const void* bytes, const std::string& path, std::size_t length) {
    return makeFolderOf(path) && base::writeFileSafely(path, {static_cast<const char*>(bytes), length});
}

bool FileManagement::WriteVectorCharFile(const std::vector<char>& bytes, const std::string& path) {
    return makeFolderOf(path) && !bytes.empty() && WriteFile(bytes.data(), path, bytes.size());
}

bool FileManagement::makeFolderOf(const std::string& path) {
    // Either kind of slash separates: "a/b/c.txt" needs the folder "a/b". A bare name, or one
    // directly below the root, needs none.
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos || separator == 0 || base::makeFolders(path.substr(0, separator));
}

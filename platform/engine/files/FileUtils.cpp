/*
 * Resolves names to real paths and reads files through an optional decoder. Relative names are
 * tried in each search folder below each resource root, while absolute paths are used as they
 * stand. Reads and file checks ask FileSaves first, so a save still under way is already visible.
 */
#include "engine/files/FileUtils.h"

#include <filesystem>

#include "base/Files.h"
#include "engine/files/FileSaves.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The error code keeps the check from throwing; a path that cannot be examined counts as missing.
bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string absoluteFolder(const std::string& folder) {
    std::error_code ignored;
    return base::withTrailingSlash(fs::absolute(folder, ignored));
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

void FileUtils::setResourceRoots(std::vector<std::string> folders) {
    _resourceRoots = std::move(folders);
    ++_searchGeneration;
    for (std::string& root : _resourceRoots) {
        // Made absolute once, so a later change of the working directory does not move the roots.
        root = absoluteFolder(root);
    }
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
    _searchPaths = std::move(folders);
    ++_searchGeneration;
    // The empty entry stands for the root itself and comes last, so the search folders take
    // precedence.
    _searchPaths.emplace_back();
}

void FileUtils::setWritablePath(const std::string& folder) {
    _writablePath = absoluteFolder(folder);
    createFolder(_writablePath);
}

void FileUtils::setDecoder(Decoder decoder) {
    _decoder = std::move(decoder);
}

std::string FileUtils::fullPath(const std::string& name) const {
    if (name.empty() || name.starts_with('/')) {
        return exists(name) ? name : "";
    }
    // Search folders are the outer loop: a file in the first search folder of the last root wins
    // over one in the second search folder of the first root.
    for (const std::string& searchPath : _searchPaths) {
        for (const std::string& root : _resourceRoots) {
            if (const auto path = base::joinInside(root + searchPath, name); path && exists(*path)) {
                return *path;
            }
        }
    }
    return {};
}

bool FileUtils::fileExists(const std::string& name) const {
    // The name is compared as given, so only the very path handed to FileSaves matches. A waiting
    // removal makes the file count as gone even while it is on the disk.
    if (const auto* waiting = FileSaves::getInstance().waiting(name)) {
        return waiting->has_value();
    }
    return base::isFile(fullPath(name));
}

bool FileUtils::folderExists(const std::string& name) const {
    return base::isFolder(fullPath(name));
}

std::optional<std::string> FileUtils::read(const std::string& name) const {
    const auto* waiting = FileSaves::getInstance().waiting(name);
    // Waiting bytes are copied and then decoded just like those from the disk, so callers cannot
    // tell the two apart.
    auto bytes = waiting ? *waiting : base::readFile(fullPath(name));
    if (bytes && _decoder) {
        return _decoder(std::move(*bytes));
    }
    return bytes;
}

std::string FileUtils::readText(const std::string& name) const {
    return read(name).value_or("");
}

bool FileUtils::createFolder(const std::string& path) {
    return base::makeFolders(path);
}

bool FileUtils::removeFile(const std::string& path) {
    std::error_code error;
    // Removing a missing file is no error, so the result is true then as well.
    fs::remove(path, error);
    return !error;
}

bool FileUtils::removeFolder(const std::string& path) {
    std::error_code error;
    // Takes everything inside the folder with it; a missing folder is again no error.
    fs::remove_all(path, error);
    return !error;
}

}  // namespace engine

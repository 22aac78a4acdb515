#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Files by their real paths. Bytes travel in std::string.
namespace base {

enum class FileAccess { Everyone, OwnerOnly };

/// The whole of a regular file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Writes a temporary file, flushes it and renames it, so that a crash leaves the old file or the new one.
/// The folder must exist. On failure the old file is untouched.
[[nodiscard]] bool writeFileSafely(const std::string& path, std::string_view bytes,
                                   FileAccess access = FileAccess::Everyone);

/// The same, for content that arrives in pieces. A writer that is not committed leaves nothing behind.
class SafeFileWriter {
public:
    explicit SafeFileWriter(std::string path, FileAccess access = FileAccess::Everyone);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    /// A failure is remembered and makes `commit` fail as well.
    bool write(std::string_view bytes);
    [[nodiscard]] bool commit();

private:
    void abandon();

    std::string _path;
    std::string _temporaryPath;
    int _descriptor;
};

bool isFile(const std::string& path);
bool isFolder(const std::string& path);

/// Makes the folder and those on the way to it. True when it exists afterwards.
bool makeFolders(const std::string& path);

/// The folder with exactly the separator that joining needs: "a" and "a/" give "a/", and "" stays "".
std::string withTrailingSlash(std::string folder);

/// Joins a folder and a name that came from a server or a download. Refuses a name that is absolute, holds a zero
/// byte or has a ".." step, with either separator. Callers treat a refused name as a missing file.
std::optional<std::string> joinInside(const std::string& folder, std::string_view name);

}  // namespace base

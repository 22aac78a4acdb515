/*
 * Reads whole files, replaces files in one step, and tests, makes and joins paths. Writing goes
 * through SafeFileWriter, whose descriptor doubles as its state: 0 or above while the temporary
 * file is open, -1 once it was committed or abandoned or could not be opened. `write` and `commit`
 * both test it, so after one failure the later calls fail too.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "base/Stalls.h"

namespace base {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSeparators = "/\\";

int createAnew(const std::string& path, FileAccess access) {
    // What an interrupted write left behind may have other permissions.
    unlink(path.c_str());
    // O_EXCL refuses a file or link that appears after the unlink; the process's umask still
    // narrows the mode.
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == FileAccess::OwnerOnly ? 0600 : 0666);
}

bool hasParentStep(std::string_view name) {
    for (std::size_t start = 0; start <= name.size();) {
        // The last step has no separator after it and ends at the size: "a/.." yields "a", then
        // "..". A name such as "a..b" is one step and passes.
        const std::size_t end = std::min(name.find_first_of(kSeparators, start), name.size());
        if (name.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    const Stalls::Timer timer(Stalls::Kind::File);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken fails here; an empty one gives an empty string.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

bool writeFileSafely(const std::string& path, std::string_view bytes, FileAccess access) {
    SafeFileWriter writer(path, access);
    return writer.write(bytes) && writer.commit();
}

SafeFileWriter::SafeFileWriter(std::string path, FileAccess access)
    : _path(std::move(path)), _temporaryPath(_path + ".partial"), _descriptor(-1) {
    const Stalls::Timer timer(Stalls::Kind::File);
    _descriptor = createAnew(_temporaryPath, access);
}

SafeFileWriter::~SafeFileWriter() {
    abandon();
}

bool SafeFileWriter::write(std::string_view bytes) {
    const Stalls::Timer timer(Stalls::Kind::File);
    while (_descriptor >= 0 && !bytes.empty()) {
        const ssize_t written = ::write(_descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            // The system may take only part of the bytes, so the loop goes on with the rest.
            bytes.remove_prefix(written);
        } else if (written == 0 || errno != EINTR) {
            abandon();
        }
    }
    return _descriptor >= 0;
}

bool SafeFileWriter::commit() {
    const Stalls::Timer timer(Stalls::Kind::File);
    // The data must reach the disk before the rename, or a crash could leave the final name on a
    // file without its contents.
    if (_descriptor < 0 || fdatasync(_descriptor) != 0 || std::rename(_temporaryPath.c_str(), _path.c_str()) != 0) {
        abandon();
        return false;
    }
    // With the descriptor at -1, the destructor's `abandon` does nothing.
    close(std::exchange(_descriptor, -1));
    return true;
}

void SafeFileWriter::abandon() {
    if (_descriptor >= 0) {
        const Stalls::Timer timer(Stalls::Kind::File);
        close(std::exchange(_descriptor, -1));
        unlink(_temporaryPath.c_str());
    }
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool makeFolders(const std::string& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
    // create_directories also returns false for a folder that was already there, so the folder
    // itself is asked.
    return isFolder(path);
}

std::string withTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::optional<std::string> joinInside(const std::string& folder, std::string_view name) {
    // Position 0 means a leading separator. An empty name passes and gives the folder itself.
    const bool isAbsolute = name.find_first_of(kSeparators) == 0;
    if (isAbsolute || name.find('\0') != std::string_view::npos || hasParentStep(name)) {
        return std::nullopt;
    }
    return withTrailingSlash(folder).append(name);
}

}  // namespace base

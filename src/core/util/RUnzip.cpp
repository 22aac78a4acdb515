/*
 * Walks a zip archive entry by entry and writes files and folders below a destination, stopping at
 * the first failure. Each name is normalised and then treated as a folder, when it ends in a
 * slash, or as a file. The unpacker remembers the paths it has made, because replacing a folder
 * must delete old content but not what this archive has just put there.
 */
#include "core/util/RUnzip.h"

#include <unzip.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"
#include "core/util/FileManagement.h"

namespace {

namespace fs = std::filesystem;

// A longer name fails the whole unpacking, as the buffer would hold only part of it. The buffer
// has one byte more for the terminator.
constexpr std::size_t kMaxNameBytes = 127;
constexpr std::size_t kChunkBytes = 64 * 1024;
/// Lets the removal settle on slow storage before the folder is made again.
constexpr std::chrono::milliseconds kPauseAfterRemoving{200};

/// Unpacks the entries of one open archive.
class Unpacker {
public:
    Unpacker(unzFile archive, const std::string& destination)
        : _archive(archive), _destination(base::withTrailingSlash(destination)) {}

    bool unpackCurrentEntry() {
        const std::optional<std::string> name = currentName();
        if (!name) {
            return false;
        }
        // An entry that is passed over reports success, so the remaining ones are still unpacked.
        if (!base::joinInside(_destination, *name)) {
            return true;
        }
        // Gives each path a single spelling, "a/./b.txt" becoming "a/b.txt", since `_kept`
        // compares paths as they are written.
        fs::path relative = fs::path(*name).lexically_normal();
        if (relative.empty() || relative == ".") {
            return true;
        }
        // A normalised "a/b/" has no file name, and its parent path is the folder "a/b".
        if (!relative.has_filename()) {
            return replaceFolder(relative.parent_path());
        }
        // Noted before the copy, so that a later entry for a folder above it spares the file.
        keep(relative);
        return copyCurrentFile(_destination + relative.string());
    }

private:
    std::optional<std::string> currentName() const {
        unz_file_info64 info{};
        std::array<char, kMaxNameBytes + 1> buffer{};
        if (unzGetCurrentFileInfo64(_archive, &info, buffer.data(), buffer.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.size_filename > kMaxNameBytes) {
            return std::nullopt;
        }
        std::string name(buffer.data(), info.size_filename);
        // Some archives separate folders with backslashes. They are turned before the caller
        // checks the name, so the check and the writing see the same path.
        std::replace(name.begin(), name.end(), '\\', '/');
        return name;
    }

    bool copyCurrentFile(const std::string& path) {
        if (!FileManagement::makeFolderOf(path) || unzOpenCurrentFile(_archive) != UNZ_OK) {
            return false;
        }
        base::SafeFileWriter writer(path);
        int count = 0;
        do {
            // A count of 0 ends the data and a negative one is an error. A failed write leaves the
            // count positive, which also makes the entry incomplete.
            count = unzReadCurrentFile(_archive, _chunk.data(), kChunkBytes);
        } while (count > 0 && writer.write({_chunk.data(), static_cast<std::size_t>(count)}));
        // The checksum is compared only when the entry has been read to its declared end, and then by the close.
        const bool isComplete = count == 0 && unzeof(_archive) == 1;
        // The close comes first so that it runs after a failed read too, and so that a wrong
        // checksum prevents the commit.
        return unzCloseCurrentFile(_archive) == UNZ_OK && isComplete && writer.commit();
    }

    bool replaceFolder(const fs::path& relative) {
        const std::string path = _destination + relative.string();
        if (base::isFolder(path)) {
            base::log("remove directory %s%s", _destination.c_str(), relative.c_str());
            if (!removeOldContent(relative)) {
                return false;
            }
            std::this_thread::sleep_for(kPauseAfterRemoving);
        }
        // Also covers empty folders, which a later entry for their parent would otherwise delete.
        keep(relative);
        return base::makeFolders(path);
    }

    /// An archive may list a folder after its files, so what this unpacking has made is spared.
    bool removeOldContent(const fs::path& relative) const {
        const fs::path path = _destination + relative.string();
        std::error_code error;
        // Nothing of this archive lies in a path that is not kept, so the whole tree goes. With
        // "a/x.txt" unpacked before "a/", the folder and x.txt are kept while an older "a/old.txt"
        // is removed.
        if (!_kept.contains(relative)) {
            fs::remove_all(path, error);
            return !error;
        }
        // A kept path that is no folder is a file just unpacked, and stays.
        if (!fs::is_directory(path, error)) {
            return true;
        }
        // The names are gathered before anything is deleted, because deleting during the walk
        // leaves it open what the iterator still shows.
        std::vector<fs::path> children;
        for (fs::directory_iterator child(path, error); !error && child != fs::end(child); child.increment(error)) {
            children.push_back(relative / child->path().filename());
        }
        return !error && std::all_of(children.begin(), children.end(),
                                     [this](const fs::path& child) { return removeOldContent(child); });
    }

    void keep(fs::path relative) {
        // For "a/b/c.txt" this adds the file, "a/b" and "a". The path must be relative, since the
        // parent of a root is the root itself and the loop would not end.
        for (; !relative.empty(); relative = relative.parent_path()) {
            _kept.insert(relative);
        }
    }

    unzFile _archive;
    std::string _destination;
    /// What has been unpacked so far, and the folders on the way to it.
    std::set<fs::path> _kept;
    // One buffer on the heap serves all entries.
    std::vector<char> _chunk = std::vector<char>(kChunkBytes);
};

}  // namespace

bool RUnzip::Unzip(const std::string& zipPath, const std::string& destination) {
    // Closes the archive on every return. The unpacker only borrows the handle, so this has to
    // outlive it.
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen64(zipPath.c_str()), &unzClose);
    unz_global_info64 info{};
    if (!archive || unzGetGlobalInfo64(archive.get(), &info) != UNZ_OK) {
        return false;
    }
    Unpacker unpacker(archive.get(), destination);
    for (ZPOS64_T entry = 0; entry < info.number_entry; ++entry) {
        // Opening already stands on the first entry, so the step forward starts with the second.
        if ((entry > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) || !unpacker.unpackCurrentEntry()) {
            return false;
        }
    }
    return true;
}

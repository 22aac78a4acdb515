/*
 * Builds folder paths from SOURCE_DIR, BINARY_DIR and JDK_DIR, which are fixed at compile time,
 * and manages temporary folders. Apart from screensFolder(), the folder functions only join
 * literals and do not check that the folder exists.
 */
#include "support/platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace support {

namespace fs = std::filesystem;

std::string sourceFolder() {
    return SOURCE_DIR "/";
}

std::string appContentFolder() {
    return SOURCE_DIR "/build/content/app/";
}

std::string servedContentFolder() {
    return SOURCE_DIR "/build/content/served/";
}

std::string documentsFolder() {
    return SOURCE_DIR "/build/content/documents/";
}

std::string programFolder() {
    return BINARY_DIR "/bin/";
}

std::string libraryFolder() {
    return BINARY_DIR "/lib/";
}

std::string jdkFolder() {
    return JDK_DIR "/";
}

std::string screensFolder() {
    std::string folder = SOURCE_DIR "/build/screens/";
    fs::create_directories(folder);
    return folder;
}

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / "sorvane-XXXXXX") {
    // mkdtemp() replaces the X characters in place and needs them at the end, so the slash is
    // added only afterwards.
    if (mkdtemp(_path.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    _path += '/';
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

std::string TemporaryFolder::write(const std::string& name, const std::string& bytes) const {
    const fs::path file = _path + name;
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the bytes are written out before
    // the caller gets the path.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace support

#pragma once

#include <string>

/// Folders of this checkout. Each ends in "/".
namespace support {

std::string sourceFolder();
/// The packed resources that ship with the game.
std::string appContentFolder();
/// The packed resources that the resource server offers.
std::string servedContentFolder();
/// A document directory after a complete download; not to be written to.
std::string documentsFolder();
/// The programs of the preset under test.
std::string programFolder();
std::string libraryFolder();
std::string jdkFolder();
/// Made on first use.
std::string screensFolder();

/// An empty folder that is removed, with all it holds, at the end of its scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    /// Ends in "/".
    const std::string& path() const { return _path; }

    /// Writes a file below the folder, making the folders on the way, and returns its full path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string _path;
};

}  // namespace support

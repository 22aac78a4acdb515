#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Finds and reads the game's files. A name that begins with "/" is a real path; any other names a shipped resource.
class FileUtils {
public:
    /// Turns the bytes of a file into its content; bytes that it does not recognise come back unchanged.
    using Decoder = std::function<std::string(std::string bytes)>;

    static FileUtils& getInstance();

    /// The folders of the shipped resources. The first one that holds a file wins.
    void setResourceRoots(std::vector<std::string> folders);
    /// Folders below the roots that are tried, in order, before the root itself.
    void setSearchPaths(std::vector<std::string> folders);
    /// Changes whenever the roots or search folders do, and with them the file that a name may find.
    unsigned getSearchGeneration() const { return _searchGeneration; }

    /// Makes the folder when it is missing.
    void setWritablePath(const std::string& folder);
    /// Ends in "/".
    const std::string& getWritablePath() const { return _writablePath; }

    /// Every read passes through the decoder. An empty one removes it. Threads that read files of their own take
    /// copies of it, so it holds nothing that belongs to one thread.
    void setDecoder(Decoder decoder);
    /// A copy for another thread.
    Decoder getDecoder() const { return _decoder; }
    /// What reading a file with these bytes would yield.
    std::string decode(std::string bytes) const { return _decoder ? _decoder(std::move(bytes)) : bytes; }

    /// The real path of a file or folder; empty when there is none. A resource name never leaves the roots.
    std::string fullPath(const std::string& name) const;
    bool fileExists(const std::string& name) const;
    bool folderExists(const std::string& name) const;

    /// The decoded content, or nothing when the file cannot be read. A file that is being saved (`FileSaves`) reads as
    /// it will be once saved.
    std::optional<std::string> read(const std::string& name) const;
    /// The decoded content; empty when the file cannot be read.
    std::string readText(const std::string& name) const;

    /// These three take real paths. Each is true when the wanted state holds afterwards.
    static bool createFolder(const std::string& path);
    static bool removeFile(const std::string& path);
    static bool removeFolder(const std::string& path);

private:
    std::vector<std::string> _resourceRoots;
    std::vector<std::string> _searchPaths = {""};
    unsigned _searchGeneration = 0;
    std::string _writablePath;
    Decoder _decoder;
};

}  // namespace engine

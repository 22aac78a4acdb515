#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class FileManagement {
public:
    /// Sums the bytes as the game reads them, so an enciphered resource is summed in the clear. A missing file has
    /// the sum of no bytes.
    static std::string GetFileMD5(const std::string& path);
    /// The same on any thread, given a copy of the files' decoder (`engine::FileUtils::getDecoder`).
    static std::string GetFileMD5(const std::string& path, const std::function<std::string(std::string)>& decode);
    /// 32 lower-case digits.
    static std::string GetStringMD5(std::string_view text);

    /// Makes the folders on the way. After a failure or a crash the old file is still whole.
    static bool WriteFile(const void* bytes, const std::string& path, std::size_t length);
    /// An empty vector makes the folder, writes nothing and counts as a failure.
    static bool WriteVectorCharFile(const std::vector<char>& bytes, const std::string& path);

    /// Makes the folder that the file is to lie in, unless it exists.
    static bool makeFolderOf(const std::string& path);
};

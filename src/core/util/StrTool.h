#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Helpers for byte texts. Every comparison is byte for byte: the `caseSensitive` arguments change nothing.
class StrTool {
public:
    static constexpr std::string_view kWhiteSpace = " \t\r\n";

    /// Cut to 1023 bytes; empty after a formatting error.
    [[gnu::format(printf, 1, 2)]] static std::string sprintf(const char* format, ...);

    static std::string toString(int value);
    static std::string toString(bool value);
    /// Lower-case hexadecimal.
    static std::string toString(const void* bytes, std::size_t count);
    /// The value of the leading digits, after white space and a sign; 0 when there are none.
    static int toInt(const std::string& text);

    /// "[1,2,3]"
    template <typename Number>
    static std::string toJsonString(const std::vector<Number>& values) {
        std::string text = "[";
        for (const Number& value : values) {
            text += text.size() > 1 ? "," : "";
            text += toString(value);
        }
        return text + "]";
    }

    static void trim(std::string& text, std::string_view set = kWhiteSpace, bool left = true, bool right = true);
    static void trimLeft(std::string& text, std::string_view set = kWhiteSpace);
    static void trimRight(std::string& text, std::string_view set = kWhiteSpace);

    /// Either separator counts. The directory is empty or ends in "/", and has forward slashes only.
    static void splitFileName(std::string path, std::string& name, std::string& directory);
    /// At the last dot, which belongs to neither part.
    static void splitBaseFileName(const std::string& fileName, std::string& baseName, std::string& extension);
    static void splitFullFileName(std::string path, std::string& baseName, std::string& extension,
                                  std::string& directory);

    /// What has been put in is not searched again.
    [[nodiscard]] static std::string replaceAll(std::string_view text, std::string_view search,
                                                std::string_view replacement);

    /// Whether the whole text fits the pattern, in which "*" stands for any run of characters.
    static bool match(std::string_view text, std::string_view pattern, bool caseSensitive = true);
    /// False for an empty prefix or suffix.
    static bool startsWith(std::string_view text, std::string_view prefix, bool caseSensitive = true);
    static bool endsWith(std::string_view text, std::string_view suffix, bool caseSensitive = true);

    /// The non-empty pieces between any of the separators. After `maxSplits` splits (0: no limit) the rest is the
    /// last piece; separators at the very start use up one split.
    static std::vector<std::string> split(std::string_view text, std::string_view separators, unsigned maxSplits = 0);
};

/*
 * Formats, trims, splits, replaces and matches byte strings without keeping any state. The
 * searches lean on `npos` being the largest `size_t`: adding 1 gives 0, and as a length it means
 * "up to the end", so several not-found cases need no branch. Functions that shorten a
 * `string_view` move only their own view, not the caller's text. Full paths are cut in two stages,
 * the directory first and the extension second.
 */
#include "core/util/StrTool.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "core/util/codec/Hex.h"

namespace {

constexpr auto kNotFound = std::string_view::npos;

}  // namespace

std::string StrTool::sprintf(const char* format, ...) {
    std::array<char, 1024> buffer;
    va_list arguments;
    va_start(arguments, format);
    // `vsnprintf` returns the length that the whole text would have had, so a cut text still
    // counts as success and only a negative result is an error.
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    return length < 0 ? std::string() : std::string(buffer.data());
}

std::string StrTool::toString(int value) {
    return std::to_string(value);
}

std::string StrTool::toString(bool value) {
    return value ? "true" : "false";
}

std::string StrTool::toString(const void* bytes, std::size_t count) {
    return toHex(bytes, count);
}

int StrTool::toInt(const std::string& text) {
    // `strtol` stops at the limits of `long`, and the clamp brings a wider `long` into the range
    // of int: "3000000000" gives 2147483647.
    return static_cast<int>(std::clamp<long>(std::strtol(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

void StrTool::trim(std::string& text, std::string_view set, bool left, bool right) {
    if (right) {
        // When every character is in the set, the search gives `npos`, `npos + 1` wraps to 0 and
        // the whole text goes.
        text.erase(text.find_last_not_of(set) + 1);
    }
    if (left) {
        text.erase(0, text.find_first_not_of(set));
    }
}

void StrTool::trimLeft(std::string& text, std::string_view set) {
    trim(text, set, true, false);
}

void StrTool::trimRight(std::string& text, std::string_view set) {
    trim(text, set, false, true);
}

void StrTool::splitFileName(std::string path, std::string& name, std::string& directory) {
    std::replace(path.begin(), path.end(), '\\', '/');
    // Without a slash this wraps to 0, so the whole path is the name. The path "a\b.png" gives
    // "a/" and "b.png".
    const std::size_t nameStart = path.rfind('/') + 1;
    name = path.substr(nameStart);
    directory = path.substr(0, nameStart);
}

void StrTool::splitBaseFileName(const std::string& fileName, std::string& baseName, std::string& extension) {
    const std::size_t dot = fileName.rfind('.');
    // Taken before `baseName` is written, so either output may be the same string as `fileName`.
    std::string ending = dot == kNotFound ? std::string() : fileName.substr(dot + 1);
    baseName = fileName.substr(0, dot);
    extension = std::move(ending);
}

void StrTool::splitFullFileName(std::string path, std::string& baseName, std::string& extension,
                                std::string& directory) {
    std::string name;
    splitFileName(std::move(path), name, directory);
    splitBaseFileName(name, baseName, extension);
}

std::string StrTool::replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    std::string result;
    // An empty search text would be found at 0 again and again without shortening the text, hence
    // the check.
    for (std::size_t found = 0; !search.empty() && (found = text.find(search)) != kNotFound;) {
        result.append(text.substr(0, found)).append(replacement);
        text.remove_prefix(found + search.size());
    }
    return result.append(text);
}

// With "aXbYc" and "a*b*c", the head "a" goes, "b" is found in "XbYc" and leaves "Yc", which ends
// with "c". Matched text is removed and cannot count twice, so "ab" does not fit "ab*b".
bool StrTool::match(std::string_view text, std::string_view pattern, bool) {
    const std::size_t firstStar = pattern.find('*');
    if (firstStar == kNotFound) {
        return text == pattern;
    }
    const std::string_view head = pattern.substr(0, firstStar);
    if (!text.starts_with(head)) {
        return false;
    }
    text.remove_prefix(head.size());
    pattern.remove_prefix(firstStar + 1);
    // Taking the earliest place for each run between two stars leaves the most text for the runs after it.
    for (std::size_t star = 0; (star = pattern.find('*')) != kNotFound; pattern.remove_prefix(star + 1)) {
        const std::size_t found = text.find(pattern.substr(0, star));
        if (found == kNotFound) {
            return false;
        }
        text.remove_prefix(found + star);
    }
    return text.ends_with(pattern);
}

bool StrTool::startsWith(std::string_view text, std::string_view prefix, bool) {
    return !prefix.empty() && text.starts_with(prefix);
}

bool StrTool::endsWith(std::string_view text, std::string_view suffix, bool) {
    return !suffix.empty() && text.ends_with(suffix);
}

// With one split allowed, "a,b,c" gives "a" and "b,c", while ",a,b" gives only "a,b", because the
// leading comma has used up the split.
std::vector<std::string> StrTool::split(std::string_view text, std::string_view separators, unsigned maxSplits) {
    std::vector<std::string> pieces;
    std::size_t start = text.find_first_not_of(separators);
    for (unsigned splits = start > 0 ? 1 : 0; start != kNotFound; ++splits) {
        const bool isLast = maxSplits != 0 && splits >= maxSplits;
        const std::size_t end = isLast ? kNotFound : text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

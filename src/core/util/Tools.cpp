#include "core/util/Tools.h"

#include <algorithm>

#include "base/Utf8.h"

// PENDING: screenShoot and getScreenPixelArr need the engine's pixel reads

std::string Tools::subStringEndWithEllipsis(std::string_view text, int count) {
    constexpr std::size_t kBytesPerCharacter = 3;
    constexpr std::string_view kEllipsis = "...";
    const std::size_t limit = kBytesPerCharacter * static_cast<std::size_t>(std::max(count, 0));
    if (text.size() <= limit) {
        return std::string(text);
    }
    return std::string(base::utf8Prefix(text, limit - std::min(limit, kEllipsis.size()))).append(kEllipsis);
}

std::string Tools::qualityStringUpgrade(std::string_view letter) {
    if (letter.empty()) {
        return {};
    }
    return letter == "A" ? "S" : std::string(1, static_cast<char>(letter.front() - 1));
}

std::string Tools::qualityLetterToNumberSuffix(std::string_view letter) {
    constexpr std::string_view kWorstFirst = "DCBAS";
    constexpr std::size_t kSuffixOfWorst = 2;
    const std::size_t rank = letter.size() == 1 ? kWorstFirst.find(letter) : std::string_view::npos;
    return std::to_string(rank == std::string_view::npos ? 0 : kSuffixOfWorst + rank);
}

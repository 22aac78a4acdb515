/*
 * Captures frames through the engine's director, as a numbered PNG or as raw bytes, and turns
 * texts and quality letters into forms for display. The only state kept between calls is the
 * screenshot counter in the key-value store.
 */
#include "core/util/Tools.h"

#include <algorithm>
#include <limits>

#include "base/Log.h"
#include "base/Utf8.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/KeyValueStore.h"
#include "engine/render/Image.h"

std::string Tools::screenShoot() {
    engine::KeyValueStore store;
    // A damaged store may hold any number; the pictures are numbered from 1, and the next number must fit.
    int number = store.getInteger(kScreenshotCounterKey);
    if (number < 1 || number == std::numeric_limits<int>::max()) {
        number = 1;
    }
    std::string path =
        engine::FileUtils::getInstance().getWritablePath() + "SorvaneScreenShot_" + std::to_string(number) + ".png";
    const engine::Image frame = engine::Director::getInstance().captureFrame();
    if (!frame.savePng(path, engine::Image::Alpha::Drop)) {
        base::log("cannot save the screenshot %s", path.c_str());
        return {};
    }
    // Moved on only after a successful save, so a failed attempt leaves its number for the next
    // one.
    store.setInteger(kScreenshotCounterKey, number + 1);
    return path;
}

std::vector<std::uint8_t> Tools::getScreenPixelArr(int& size) {
    // The size and the byte copy below rely on four bytes a pixel.
    static_assert(sizeof(engine::Color) == 4);
    const engine::Image frame = engine::Director::getInstance().captureFrame();
    size = frame.getWidth() * frame.getHeight() * static_cast<int>(sizeof(engine::Color));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(frame.data());
    return {bytes, bytes + size};
}

std::string Tools::subStringEndWithEllipsis(std::string_view text, int count) {
    constexpr std::size_t kBytesPerCharacter = 3;
    constexpr std::string_view kEllipsis = "...";
    const std::size_t limit = kBytesPerCharacter * static_cast<std::size_t>(std::max(count, 0));
    if (text.size() <= limit) {
        return std::string(text);
    }
    // With `count` 4 the limit is 12 bytes, so a longer text keeps at most 9 and gets the three
    // dots. The inner `min` stops the subtraction from wrapping when the limit is 0.
    return std::string(base::utf8Prefix(text, limit - std::min(limit, kEllipsis.size()))).append(kEllipsis);
}

std::string Tools::qualityStringUpgrade(std::string_view letter) {
    if (letter.empty()) {
        return {};
    }
    // Better letters have lower codes, so "C" gives "B". "A" is handled apart, as no letter comes
    // before it.
    return letter == "A" ? "S" : std::string(1, static_cast<char>(letter.front() - 1));
}

std::string Tools::qualityLetterToNumberSuffix(std::string_view letter) {
    constexpr std::string_view kWorstFirst = "DCBAS";
    constexpr std::size_t kSuffixOfWorst = 2;
    // The length check is needed because `find` would give an empty text rank 0 and "CB" rank 1.
    const std::size_t rank = letter.size() == 1 ? kWorstFirst.find(letter) : std::string_view::npos;
    return std::to_string(rank == std::string_view::npos ? 0 : kSuffixOfWorst + rank);
}

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Screenshots and small helpers for display.
class Tools {
public:
    /// The stored key that holds the number of the next screenshot.
    static constexpr const char* kScreenshotCounterKey = "SCREENSHOT";

    /// Saves the current frame as the next numbered PNG in the engine's writable folder and returns its path, which is
    /// empty when the picture could not be saved.
    static std::string screenShoot();
    /// The window's pixels as RGBA, top row first; `size` receives their length in bytes.
    static std::vector<std::uint8_t> getScreenPixelArr(int& size);

    /// Shortens a text to `count` characters of three bytes each, "..." included. Never cuts inside a character.
    static std::string subStringEndWithEllipsis(std::string_view text, int count);

    /// The next better quality letter: "D", "C", "B", "A", "S".
    static std::string qualityStringUpgrade(std::string_view letter);
    /// The digit in the name of a quality's picture: "6" for "S" down to "2" for "D", else "0".
    static std::string qualityLetterToNumberSuffix(std::string_view letter);

    /// Services that this platform does not have: they keep nothing and find nothing.
    static void prtScr() {}
    static std::vector<std::string> getprtScr() { return {}; }
    static void CHKeychainSave(std::string_view /*key*/, std::string_view /*value*/) {}
    static std::string CHKeychainSelect(std::string_view /*key*/) { return {}; }
    static void CHKeychainDelete(std::string_view /*key*/) {}
};

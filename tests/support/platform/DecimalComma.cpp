/*
 * Builds a locale in a temporary folder, switches number formatting to it and restores the
 * previous one at the end.
 */
#include "support/platform/DecimalComma.h"

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace support {

namespace {

constexpr const char* kLocaleName = "de_DE.UTF-8";

bool writesADecimalComma() {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%.1f", 0.5);
    return std::string_view(text.data()) == "0,5";
}

}  // namespace

// Keeps a copy of the name, as later calls may overwrite the C library's own string.
DecimalComma::DecimalComma() : _previousNumbers(std::setlocale(LC_NUMERIC, nullptr)) {
    const std::string build = "localedef -i de_DE -f UTF-8 '" + _folder.path() + kLocaleName + "' >/dev/null 2>&1";
    if (std::system(build.c_str()) == -1) {
        return;
    }
    // Tries real output too, as a locale's name alone doesn't prove its format.
    _isActive = std::setlocale(LC_NUMERIC, kLocaleName) != nullptr && writesADecimalComma();
}

DecimalComma::~DecimalComma() {
    std::setlocale(LC_NUMERIC, _previousNumbers.c_str());
}

}  // namespace support

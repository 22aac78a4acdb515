#include "support/platform/DecimalComma.h"

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace support {

namespace {

constexpr const char* kLocaleName = "de_DE.UTF-8";

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

bool writesADecimalComma() {
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%.1f", 0.5);
    return std::string_view(text.data()) == "0,5";
}

}  // namespace

DecimalComma::DecimalComma()
    : _previousLocalePath(environmentValue("LOCPATH")), _previousNumbers(std::setlocale(LC_NUMERIC, nullptr)) {
    const std::string build = "localedef -i de_DE -f UTF-8 '" + _folder.path() + kLocaleName + "' >/dev/null 2>&1";
    if (std::system(build.c_str()) == -1) {
        return;
    }
    // The C library looks for locales below this folder at each change of locale.
    setenv("LOCPATH", _folder.path().c_str(), 1);
    _isActive = std::setlocale(LC_NUMERIC, kLocaleName) != nullptr && writesADecimalComma();
}

DecimalComma::~DecimalComma() {
    std::setlocale(LC_NUMERIC, _previousNumbers.c_str());
    if (_previousLocalePath) {
        setenv("LOCPATH", _previousLocalePath->c_str(), 1);
    } else {
        unsetenv("LOCPATH");
    }
}

}  // namespace support

#pragma once

#include <optional>
#include <string>

#include "support/platform/Paths.h"

namespace support {

/// While it lives, the C library formats numbers as a German host does, with a decimal comma. Such a locale is built
/// from the system's locale sources; where they are missing, `isActive` is false and nothing changes.
class DecimalComma {
public:
    DecimalComma();
    ~DecimalComma();
    DecimalComma(const DecimalComma&) = delete;
    DecimalComma& operator=(const DecimalComma&) = delete;

    bool isActive() const { return _isActive; }

private:
    TemporaryFolder _folder;
    std::optional<std::string> _previousLocalePath;
    std::string _previousNumbers;
    bool _isActive = false;
};

}  // namespace support

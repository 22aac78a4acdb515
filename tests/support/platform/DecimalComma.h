#pragma once

#include <string>

#include "support/platform/Paths.h"
#include "support/platform/ScopedVariable.h"

namespace support {

/// While it lives, the C library formats numbers as a German host does, with a decimal comma. Such a locale is built
/// from the system's locale sources; where they are missing, `isActive` is false and nothing changes.
class DecimalComma {
public:
    DecimalComma();
    ~DecimalComma();

    bool isActive() const { return _isActive; }

private:
    TemporaryFolder _folder;
    /// The C library looks for locales below this folder at each change of locale.
    ScopedVariable _localePath{"LOCPATH", _folder.path()};
    std::string _previousNumbers;
    bool _isActive = false;
};

}  // namespace support

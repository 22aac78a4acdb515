#pragma once

#include <memory>

#include "play/rules/EOperationResult.h"

namespace base {
class Json;
}

/// How a challenge gate shifts the judge windows and the life tables.
struct GameBuff {
    struct Entry {
        float windowWideningMs = 0;
        float lifeWithFlower = 0;
        float lifeWithoutFlower = 0;
    };

    /// Reads one element of a chapter's buff file. Anything but six lists of three numbers is no buff.
    static std::shared_ptr<GameBuff> CreateFromJson(const base::Json& json);

    PerResult<Entry> entries;
};

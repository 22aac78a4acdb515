#include "net/client/ErrorCodeTable.h"

#include <stdexcept>

#include "base/Json.h"
#include "engine/files/FileUtils.h"

ErrorCodeTable::ErrorCodeTable(const std::string& fileName, const std::string& codeName) {
    const base::JsonDocument document(engine::FileUtils::getInstance().readText(fileName));
    if (!document.root().isArray()) {
        throw std::runtime_error(fileName + " is missing or is not a JSON array");
    }
    for (const base::Json entry : document.root()) {
        if (entry[codeName].isInt() && entry["description"].isString()) {
            _texts.emplace(entry[codeName].asInt(), entry["description"].asString());
        }
    }
}

std::string ErrorCodeTable::textOf(int code, std::optional<int> fallbackCode) const {
    auto found = _texts.find(code);
    if (found == _texts.end() && fallbackCode) {
        found = _texts.find(*fallbackCode);
    }
    return found != _texts.end() ? found->second : std::to_string(code);
}

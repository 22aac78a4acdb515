/*
 * Keeps named integers in a map and mirrors them to one JSON object on disk: construction fills
 * the map, lookups read only the map, and each change writes the whole object again.
 */
#include "engine/files/KeyValueStore.h"

#include "base/Json.h"
#include "engine/files/FileSaves.h"
#include "engine/files/FileUtils.h"

namespace engine {

KeyValueStore::KeyValueStore() : _path(FileUtils::getInstance().getWritablePath() + "KeyValues.json") {
    const base::JsonDocument document(FileSaves::getInstance().read(_path).value_or(""));
    for (const auto& [key, value] : document.root().members()) {
        _values.emplace(key, value.asInt());
    }
}

int KeyValueStore::getInteger(const std::string& key, int fallback) const {
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : fallback;
}

void KeyValueStore::setInteger(const std::string& key, int value) {
    _values[key] = value;
    std::string text;
    for (const auto& [name, number] : _values) {
        // An empty text marks the first pair, so a=1 and b=2 become {"a":1,"b":2} once the last
        // brace is added.
        text += (text.empty() ? "{\"" : ",\"") + base::escapeJson(name) + "\":" + std::to_string(number);
    }
    FileSaves::getInstance().write(_path, text + "}");
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

/// Where the reply of a catalogue request is kept, byte for byte. `type` is the catalogue's name, such as "MUSIC".
inline std::string keptCataloguePath(const std::string& documentDir, std::string_view type) {
    return documentDir + "Cache/" + std::string(type) + ".json";
}

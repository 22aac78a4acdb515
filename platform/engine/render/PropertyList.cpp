#include "engine/render/PropertyList.h"

#include "engine/files/FileUtils.h"

namespace engine {

PropertyList::PropertyList(const std::string& path) {
    const std::string text = FileUtils::getInstance().readText(path);
    if (!_document.load_buffer(text.data(), text.size())) {
        _document.reset();
    }
}

std::vector<std::pair<std::string, pugi::xml_node>> PropertyList::entries(pugi::xml_node dictionary) {
    std::vector<std::pair<std::string, pugi::xml_node>> found;
    for (const pugi::xml_node key : dictionary.children("key")) {
        found.emplace_back(key.child_value(), key.next_sibling());
    }
    return found;
}

pugi::xml_node PropertyList::value(pugi::xml_node dictionary, std::string_view key) {
    for (const pugi::xml_node each : dictionary.children("key")) {
        if (key == each.child_value()) {
            return each.next_sibling();
        }
    }
    return {};
}

}  // namespace engine

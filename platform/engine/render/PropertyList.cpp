/*
 * Reads XML property lists, in which a dictionary is a flat row of `key` elements, each followed
 * by its value as the next sibling. Lookups therefore walk the keys and step one node on.
 */
#include "engine/render/PropertyList.h"

#include <charconv>

#include "engine/files/FileUtils.h"

namespace engine {

PropertyList::PropertyList(const std::string& path) {
    const std::string text = FileUtils::getInstance().readText(path);
    // A failed parse can leave half a tree behind; emptying it makes `root` an empty node, in
    // which lookups find nothing.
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
            // The first of duplicate keys wins here, while `entries` returns them all.
            return each.next_sibling();
        }
    }
    return {};
}

std::vector<float> PropertyList::numbers(std::string_view text) {
    constexpr std::string_view kBetweenNumbers = "{}, \t\n";
    std::vector<float> found;
    // In "{{1.5,2}" the first number starts at 2 and ends at 5, the comma, from which the search
    // finds the next at 6.
    for (std::size_t start = text.find_first_not_of(kBetweenNumbers); start != std::string_view::npos;
         start = text.find_first_not_of(kBetweenNumbers, start)) {
        float number = 0;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), number);
        if (error != std::errc()) {
            break;
        }
        found.push_back(number);
        start = static_cast<std::size_t>(end - text.data());
    }
    return found;
}

}  // namespace engine

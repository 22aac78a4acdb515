#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// An XML property list, read through the file utilities. What is not there is an empty node.
class PropertyList {
public:
    explicit PropertyList(const std::string& path);

    /// The outermost dictionary.
    pugi::xml_node root() const { return _document.child("plist").child("dict"); }

    static std::vector<std::pair<std::string, pugi::xml_node>> entries(pugi::xml_node dictionary);
    static pugi::xml_node value(pugi::xml_node dictionary, std::string_view key);

    /// The numbers of a text such as "{{1.5,2},{30,40}}", in order, with a decimal point whatever the host's locale.
    /// Reading stops at the first text that is no number.
    static std::vector<float> numbers(std::string_view text);

private:
    pugi::xml_document _document;
};

}  // namespace engine

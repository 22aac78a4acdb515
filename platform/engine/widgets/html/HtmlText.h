#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A stretch of text in one style. A line break is the character '\n'.
struct HtmlRun {
    std::string text;
    bool isEmphasised = false;

    bool operator==(const HtmlRun&) const = default;
};

struct HtmlParagraph {
    enum class Kind { Body, Heading, ListItem };

    Kind kind = Kind::Body;
    std::vector<HtmlRun> runs;

    bool operator==(const HtmlParagraph&) const = default;
};

/// The readable text of a piece of HTML, however malformed. Scripts, styles and comments are dropped, other unknown
/// tags and all attributes are ignored, and nothing that the text refers to is fetched.
std::vector<HtmlParagraph> parseHtml(std::string_view html);

}  // namespace engine

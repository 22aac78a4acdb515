/*
 * Turns HTML into paragraphs of styled runs in one pass from front to back. At each step the
 * parser looks at the head of `_rest` and takes, in this order, a comment, a tag, an entity or a
 * single character, so the input shrinks on each round. Readable text goes through `append` into
 * the paragraph being built; block tags and the end of the input close it through
 * `startParagraph`. What does not parse as markup is kept as text.
 */
#include "engine/widgets/html/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "base/Utf8.h"

namespace engine {
namespace {

using Kind = HtmlParagraph::Kind;

// Counts the '&' and the ';', so a name has at most 8 characters; "&#x10FFFF;" just fits.
constexpr std::size_t kLongestEntity = 10;

const std::set<std::string_view> kHiddenTags{"script", "style", "title"};
const std::set<std::string_view> kEmphasisTags{"b", "strong", "i", "em", "u"};
const std::map<std::string_view, Kind> kBlockTags{
    {"p", Kind::Body},     {"div", Kind::Body},   {"ul", Kind::Body},    {"ol", Kind::Body},    {"tr", Kind::Body},
    {"hr", Kind::Body},    {"h1", Kind::Heading}, {"h2", Kind::Heading}, {"h3", Kind::Heading}, {"h4", Kind::Heading},
    {"h5", Kind::Heading}, {"h6", Kind::Heading}, {"li", Kind::ListItem}};
const std::map<std::string_view, char32_t> kNamedEntities{
    {"amp", U'&'},       {"lt", U'<'},         {"gt", U'>'},         {"quot", U'"'},        {"apos", U'\''},
    {"nbsp", U'\u00A0'}, {"ndash", U'\u2013'}, {"mdash", U'\u2014'}, {"hellip", U'\u2026'}, {"times", U'\u00D7'}};

bool isSpace(char character) {
    return std::isspace(static_cast<unsigned char>(character)) != 0;
}

char lowerCase(char character) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
}

/// The character that the text between '&' and ';' stands for.
std::optional<char32_t> entityValue(std::string_view name) {
    if (!name.starts_with('#')) {
        const auto named = kNamedEntities.find(name);
        return named == kNamedEntities.end() ? std::nullopt : std::optional(named->second);
    }
    const bool isHexadecimal = name.size() > 1 && lowerCase(name[1]) == 'x';
    name.remove_prefix(isHexadecimal ? 2 : 1);
    std::uint32_t code = 0;
    const char* end = name.data() + name.size();
    // An empty range passes this test: for "&#;" no digit is read and the pointer equals `end`,
    // but `code` stays 0 and fails the range check below. "&#12a;" stops at the 'a' and is
    // refused.
    const bool isNumber = std::from_chars(name.data(), end, code, isHexadecimal ? 16 : 10).ptr == end;
    const bool isPrintable = code >= ' ' && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return isNumber && isPrintable ? std::optional<char32_t>(code) : std::nullopt;
}

class HtmlParser {
public:
    explicit HtmlParser(std::string_view html) : _rest(html) {}

    std::vector<HtmlParagraph> parse() {
        while (!_rest.empty()) {
            // Must come before the tag test, which also accepts "<!" and would end the comment at
            // its first '>'.
            if (_rest.starts_with("<!--")) {
                skipPast("-->");
            } else if (startsTag()) {
                readTag();
            } else if (!readEntity()) {
                readCharacter();
            }
        }
        startParagraph(Kind::Body);
        return std::move(_paragraphs);
    }

private:
    // A '<' before anything else, as in "a < b", is plain text.
    bool startsTag() const {
        return _rest.size() > 1 && _rest[0] == '<' &&
               (std::isalpha(static_cast<unsigned char>(_rest[1])) != 0 || _rest[1] == '/' || _rest[1] == '!');
    }

    // Ignores case, provided that the wanted text is in lower case. Without a match the whole rest
    // is dropped.
    void skipPast(std::string_view lowerCaseText) {
        // Not std::ranges::search: clang 14, and so clang-tidy, cannot parse it in libstdc++ 12.
        const auto found = std::search(_rest.begin(), _rest.end(), lowerCaseText.begin(), lowerCaseText.end(),
                                       [](char text, char wanted) { return lowerCase(text) == wanted; });
        _rest = {found == _rest.end() ? found : found + std::ssize(lowerCaseText), _rest.end()};
    }

    /// A '>' inside an attribute's quotes does not end the tag.
    void skipAttributes() {
        char previous = 0;
        while (!_rest.empty() && previous != '>') {
            const char character = _rest.front();
            _rest.remove_prefix(1);
            if (previous == '=' && (character == '"' || character == '\'')) {
                skipPast({&character, 1});
            }
            previous = character;
        }
    }

    void readTag() {
        const bool isClosing = _rest[1] == '/';
        _rest.remove_prefix(isClosing ? 2 : 1);
        std::string name;
        while (!_rest.empty() && std::isalnum(static_cast<unsigned char>(_rest.front())) != 0) {
            name += lowerCase(_rest.front());
            _rest.remove_prefix(1);
        }
        skipAttributes();

        if (const auto block = kBlockTags.find(name); block != kBlockTags.end()) {
            startParagraph(isClosing ? Kind::Body : block->second);
        } else if (kEmphasisTags.contains(name)) {
            // One depth serves all the emphasis tags, so in "<b><i>x</b>y" the y is still
            // emphasised. A stray closing tag cannot take it below 0.
            _emphasisDepth = std::max(0, _emphasisDepth + (isClosing ? -1 : 1));
        } else if (name == "br") {
            _hasPendingSpace = false;
            append("\n");
        } else if (kHiddenTags.contains(name) && !isClosing) {
            skipPast("</" + name);
            skipAttributes();
        }
    }

    // Takes nothing and returns false when no known entity stands here, so that `readCharacter`
    // keeps the '&', as in "AT&T".
    bool readEntity() {
        const std::size_t end = _rest.front() == '&' ? _rest.substr(0, kLongestEntity).find(';') : _rest.npos;
        const std::optional<char32_t> value = end == _rest.npos ? std::nullopt : entityValue(_rest.substr(1, end - 1));
        if (value) {
            append(base::encodeUtf8({&*value, 1}));
            _rest.remove_prefix(end + 1);
        }
        return value.has_value();
    }

    void readCharacter() {
        if (isSpace(_rest.front())) {
            // White space is only noted here and written when more text follows, so a run of it
            // becomes one space, and none is left at a paragraph's start or end or beside a line
            // break.
            _hasPendingSpace = !_current.runs.empty() && !_current.runs.back().text.ends_with('\n');
        } else {
            append(_rest.substr(0, 1));
        }
        _rest.remove_prefix(1);
    }

    void append(std::string_view text) {
        std::vector<HtmlRun>& runs = _current.runs;
        if (std::exchange(_hasPendingSpace, false)) {
            // The space goes to the earlier run, before a new style starts: "a <b>b</b>" gives "a
            // " and "b". That run exists, because the flag is set only when there is one.
            runs.back().text += ' ';
        }
        const bool isEmphasised = _emphasisDepth > 0;
        if (runs.empty() || runs.back().isEmphasised != isEmphasised) {
            runs.push_back({.isEmphasised = isEmphasised});
        }
        runs.back().text += text;
    }

    void startParagraph(Kind kind) {
        // Empty paragraphs are not kept, so nested blocks such as "<div><p>" yield just one.
        if (!_current.runs.empty()) {
            _paragraphs.push_back(std::move(_current));
        }
        _current = {.kind = kind};
        _hasPendingSpace = false;
    }

    std::string_view _rest;
    std::vector<HtmlParagraph> _paragraphs;
    HtmlParagraph _current;
    int _emphasisDepth = 0;
    bool _hasPendingSpace = false;
};

}  // namespace

std::vector<HtmlParagraph> parseHtml(std::string_view html) {
    return HtmlParser(html).parse();
}

}  // namespace engine

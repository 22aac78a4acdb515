/*
 * Shows HTML as labels on a sheet inside a scrolling view. `loadHtml` parses the text and hands
 * each paragraph to a `Typesetter`, which measures word by word, keeps a pen position and starts a
 * new label at each line or change of run. The sheet's origin is its top left corner and content
 * goes to negative y, so the sheet can be filled before its height is known and is put in place
 * afterwards.
 */
#include "engine/widgets/HtmlView.h"

#include "base/Utf8.h"
#include "engine/text/Label.h"
#include "engine/widgets/html/HtmlText.h"

namespace engine {
namespace {

/// Bounds the work that a text from outside can cause.
constexpr std::size_t kLongestHtmlBytes = 64 * 1024;
constexpr float kMargin = 16;
constexpr float kHeadingScale = 1.3f;
// In font sizes.
constexpr float kLineHeight = 1.35f;
constexpr float kParagraphGap = 0.55f;
constexpr float kListIndent = 1.2f;

constexpr char32_t kFirstIdeograph = 0x2E80;
/// A longer word is taken in pieces, so that a line can end inside it.
constexpr std::size_t kLongestWord = 20;

/// The length of the piece at the start of the text that a line may not end in: a word with the space after it, an
/// ideograph, or a line break.
std::size_t unbreakableLength(std::u32string_view text) {
    std::size_t length = 0;
    for (const char32_t character : text.substr(0, kLongestWord)) {
        if (character == U'\n' || character >= kFirstIdeograph) {
            // At least 1, so that the caller's loop advances; a word directly before an ideograph
            // ends there, without a space.
            return std::max<std::size_t>(length, 1);
        }
        ++length;
        if (character == U' ') {
            break;
        }
    }
    return length;
}

/// Sets paragraphs as labels, one for each style within a line, downwards from the top left corner of a node.
class Typesetter {
public:
    Typesetter(Node& sheet, const HtmlStyle& style, float width) : _sheet(sheet), _style(style), _width(width) {}

    // Swaps the gap after the last paragraph for a bottom margin. At font size 20, one plain line
    // leaves `_top` at 16 + 27 + 11 = 54, and the height is 59.
    float getHeight() const { return _top + kMargin - _style.fontSize * kParagraphGap; }

    void add(const HtmlParagraph& paragraph) {
        _isHeading = paragraph.kind == HtmlParagraph::Kind::Heading;
        _left = _penX = kMargin;
        if (paragraph.kind == HtmlParagraph::Kind::ListItem) {
            startLabel(false)->setString("\u2022");
            // The bullet stays at the margin while the text and its wrapped lines start further
            // in: at 16 + 24 = 40 for font size 20.
            _left = _penX = kMargin + fontSize() * kListIndent;
        }
        for (const HtmlRun& run : paragraph.runs) {
            addRun(run);
        }
        // Closes the last line, which `addRun` leaves open. A paragraph without runs takes up one
        // line too.
        startLine();
        _top += _style.fontSize * kParagraphGap;
    }

private:
    float fontSize() const { return _style.fontSize * (_isHeading ? kHeadingScale : 1); }

    // Also makes the ruler in `addRun`, so that text is measured in the same font, size and weight
    // as it is shown.
    Ref<Label> makeLabel(bool isEmphasised) const {
        auto label = Label::create("", _style.fontPath, fontSize());
        label->setTextColor(isEmphasised || _isHeading ? _style.accentColor : _style.textColor);
        label->setBold(isEmphasised);
        return label;
    }

    Label* startLabel(bool isEmphasised) {
        const Ref<Label> label = makeLabel(isEmphasised);
        // Anchored at the left and half way up, so the label sits in the middle of its line
        // whatever its own height.
        label->setAnchorPoint({0, 0.5});
        label->setPosition(_penX, -_top - fontSize() * kLineHeight / 2);
        _sheet.addChild(label);
        return label;
    }

    void startLine() {
        _top += fontSize() * kLineHeight;
        _penX = _left;
    }

    void addRun(const HtmlRun& run) {
        const Ref<Label> ruler = makeLabel(run.isEmphasised);
        const std::u32string characters = base::decodeUtf8(run.text);
        Label* label = nullptr;
        for (std::u32string_view rest = characters; !rest.empty();) {
            const std::size_t length = unbreakableLength(rest);
            const std::string piece = base::encodeUtf8(rest.substr(0, length));
            rest.remove_prefix(length);

            const bool isBreak = piece == "\n";
            ruler->setString(piece);
            const float advance = ruler->getTextSize().width;
            // At the start of a line a piece is placed even when it is too wide, since a new line
            // would not help. With a width of 300 the limit is 284, so a piece of 40 at pen 250
            // moves to the next line.
            if (isBreak || (_penX > _left && _penX + advance > _width - kMargin)) {
                startLine();
                label = nullptr;
            }
            if (!isBreak) {
                label = label ? label : startLabel(run.isEmphasised);
                // Pieces of one run on one line share a label, which keeps the number of nodes
                // low.
                label->setString(label->getString() + piece);
                _penX += advance;
            }
        }
    }

    // Both references are borrowed and must outlive the typesetter.
    Node& _sheet;
    const HtmlStyle& _style;
    float _width;
    float _top = kMargin;
    float _left = kMargin;
    float _penX = kMargin;
    bool _isHeading = false;
};

}  // namespace

Ref<HtmlView> HtmlView::create(Size size, HtmlStyle style) {
    auto view = makeRef<HtmlView>();
    view->_style = std::move(style);
    view->setContentSize(size);
    return view;
}

Ref<Node> HtmlView::cloneSelf() const {
    return makeRef<HtmlView>(*this);
}

void HtmlView::loadHtml(std::string_view html) {
    const Ref<Node> sheet = Node::create();
    // Lines are wrapped to the width the view has now, so the size and style must be set before
    // this call.
    Typesetter typesetter(*sheet, _style, getContentSize().width);
    _plainText.clear();
    for (const HtmlParagraph& paragraph : parseHtml(base::utf8Prefix(html, kLongestHtmlBytes))) {
        typesetter.add(paragraph);
        _plainText += _plainText.empty() ? "" : "\n";
        for (const HtmlRun& run : paragraph.runs) {
            _plainText += run.text;
        }
    }

    getInnerContainer()->removeAllChildren();
    setInnerContainerSize({0, typesetter.getHeight()});
    // Read back from the container, so that the sheet's origin meets the container's actual top;
    // this must follow the resize above.
    sheet->setPositionY(getInnerContainerSize().height);
    addChild(sheet);
    scrollToTop();
}

}  // namespace engine

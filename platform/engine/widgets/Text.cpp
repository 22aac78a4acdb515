/*
 * Shows a label that wraps and shrinks into a box. Setters that can change the layout clear a
 * flag, and the fitting runs again when a size is asked for or the text is drawn, so several
 * changes in a row cost one pass. The box is kept apart from the label, whose dimensions and scale
 * are results of the fitting.
 */
#include "engine/widgets/Text.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestFactor = 0.3f;
constexpr float kTolerancePoints = 0.5f;
constexpr float kLettersShareOfLine = 0.8f;

/// A number or a single word reads better small than cut in two.
bool isOneWord(const std::string& text) {
    // Bytes outside ASCII count as not one word, so such text may be broken over lines.
    return std::ranges::all_of(text, [](unsigned char byte) { return byte > ' ' && byte < 0x80; });
}

}  // namespace

Ref<Text> Text::create(std::string text, std::string fontPath, float fontSize) {
    auto widget = makeRef<Text>();
    widget->setFont(std::move(fontPath));
    widget->setFontSize(fontSize);
    widget->setString(std::move(text));
    return widget;
}

Text::Text() {
    setAnchorPoint({0.5, 0.5});
    _label.setAnchorPoint({});
    _label.setFontSize(kDefaultFontSize);
    _label.setAlignment(HorizontalAlignment::Center, VerticalAlignment::Center);
}

Ref<Node> Text::cloneSelf() const {
    return makeRef<Text>(*this);
}

Label& Text::changeLabel() {
    // The flag is cleared before the caller makes its change, so the change must follow at once,
    // with no measuring in between.
    _isFitted = false;
    return _label;
}

void Text::setString(std::string text) {
    if (text != getString()) {
        changeLabel().setString(std::move(text));
    }
}

void Text::setFont(std::string path) {
    changeLabel().setFont(std::move(path));
}

void Text::setFontSize(float size) {
    changeLabel().setFontSize(size);
}

void Text::setLineHeight(float height) {
    changeLabel().setLineHeight(height);
}

void Text::setHorizontalAlignment(HorizontalAlignment alignment) {
    _label.setAlignment(alignment, _label.getVerticalAlignment());
}

void Text::setVerticalAlignment(VerticalAlignment alignment) {
    _label.setAlignment(_label.getHorizontalAlignment(), alignment);
}

void Text::setShrinksToFit(bool shrinks) {
    _shrinksToFit = shrinks;
    _isFitted = false;
}

void Text::setContentSize(Size size) {
    if (std::exchange(_box, size) != size) {
        _isFitted = false;
    }
}

Size Text::getContentSize() const {
    if (!_box.isEmpty()) {
        return _box;
    }
    const Size text = getTextSize();
    return {_box.width > 0 ? _box.width : text.width, _box.height > 0 ? _box.height : text.height};
}

Size Text::getTextSize() const {
    // Fetched in a statement of its own, because it runs the fitting that the label must have
    // behind it before it is measured.
    const float factor = getShrinkFactor();
    return _label.getTextSize() * factor;
}

float Text::getShrinkFactor() const {
    fit();
    return _label.getScale();
}

// The label is scaled, not given a smaller font, so that all texts of one size go on sharing their glyphs.
void Text::fit() const {
    if (std::exchange(_isFitted, true)) {
        return;
    }
    float factor = 1;
    // The test stands first because it also wraps the label for the factor it is given. The last
    // factor, about 0.29 after 24 steps, is thus laid out even though it is accepted whether it
    // fits or not.
    while (!fitsAt(factor) && factor > kSmallestFactor) {
        factor *= kShrinkStep;
    }
    _label.setScale(factor);
}

bool Text::fitsAt(float factor) const {
    // The label wraps before it is scaled: a box 100 wide at factor 0.5 needs lines of 200. This
    // must happen even when no shrinking is wanted.
    _label.setDimensions(_box / factor);
    if (!_shrinksToFit || _box.isEmpty() || getString().empty()) {
        return true;
    }
    // The spacing above and below a single line may stick out of the box.
    const float height = _label.getTextSize().height;
    const bool isOneLine = _label.getLineCount() <= 1;
    const float neededHeight = isOneLine ? height * kLettersShareOfLine : height;
    return neededHeight * factor <= _box.height + kTolerancePoints && (isOneLine || !isOneWord(getString()));
}

void Text::draw(Renderer& renderer, const Affine& toWorld) {
    if (!getString().empty()) {
        fit();
        drawOwned(_label, renderer, toWorld);
    }
}

Ref<BitmapText> BitmapText::create(std::string text, std::string fontPath) {
    auto widget = makeRef<BitmapText>();
    widget->setFont(std::move(fontPath));
    widget->setString(std::move(text));
    return widget;
}

void BitmapText::setFont(std::string path) {
    changeLabel().setBitmapFont(std::move(path));
}

Ref<Node> BitmapText::cloneSelf() const {
    return makeRef<BitmapText>(*this);
}

}  // namespace engine

/*
 * Wraps, measures and draws one block of text, doing the costly part only when it is needed.
 * Setters that affect wrapping or glyph shapes go through `change`, which drops the cached layout;
 * the next measurement or drawing reaches `layout()`, which fetches the font and wraps again.
 * Alignment, line height, colours and slant are read while drawing, so they leave the cache alone.
 * `_font` is filled by `layout()` alone, so code that reads it must go through `layout()` first.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "base/Utf8.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontCache.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr float kItalicSlant = 0.2f;
constexpr float kMaxFontSize = 300;
constexpr float kMaxOutlineWidth = 30;

/// How much of the spare room lies before the text: none, half or all.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // Relies on the order of the enumerators in both alignment types: 0, 1 and 2 become 0, 0.5 and
    // 1.
    return static_cast<float>(alignment) / 2;
}

/// Text that is neither scaled nor turned is sharpest on whole points.
Affine snapped(Affine toWorld) {
    if (toWorld.a == 1 && toWorld.d == 1) {
        toWorld.tx = std::round(toWorld.tx);
        toWorld.ty = std::round(toWorld.ty);
    }
    return toWorld;
}

}  // namespace

Ref<Label> Label::create(std::string text, std::string fontPath, float fontSize) {
    auto label = makeRef<Label>();
    label->setString(std::move(text));
    label->setFont(std::move(fontPath));
    label->setFontSize(fontSize);
    return label;
}

Ref<Label> Label::createWithBitmapFont(std::string text, std::string fontPath) {
    auto label = makeRef<Label>();
    label->setString(std::move(text));
    label->setBitmapFont(std::move(fontPath));
    return label;
}

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

// Setting an equal value keeps the layout, so a caller may repeat a setter in every frame without
// wrapping again. A property that `layout()` reads must be written through here, or the old lines
// stay.
template <class T>
void Label::change(T& property, T value) {
    if (property != value) {
        property = std::move(value);
        _layout = nullptr;
    }
}

void Label::setString(std::string text) {
    change(_text, std::move(text));
}

void Label::setFont(std::string trueTypePath) {
    change(_fontPath, std::move(trueTypePath));
    // A second change, because the same path may be set for the other kind of font, which the path
    // alone would not reveal.
    change(_usesBitmapFont, false);
}

void Label::setBitmapFont(std::string path) {
    change(_fontPath, std::move(path));
    change(_usesBitmapFont, true);
}

void Label::setFontSize(float size) {
    change(_fontSize, std::clamp(size, 1.0f, kMaxFontSize));
}

void Label::setOutline(Color color, float width) {
    // The colour is applied while drawing, but the width is part of the font's style, so only the
    // width drops the layout.
    _outlineColor = color;
    change(_outlineWidth, std::clamp(width, 0.0f, kMaxOutlineWidth));
}

void Label::setBold(bool bold) {
    change(_bold, bold);
}

void Label::setMaxLineWidth(float width) {
    change(_maxLineWidth, width);
}

void Label::setDimensions(Size size) {
    change(_dimensions, size);
}

void Label::setBreaksAnywhere(bool anywhere) {
    change(_breaksAnywhere, anywhere);
}

void Label::setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    _horizontal = horizontal;
    _vertical = vertical;
}

void Label::setLineHeight(float height) {
    _lineHeight = height;
}

const TextLayout& Label::layout() const {
    if (!_layout) {
        FontCache& fonts = FontCache::getInstance();
        _font = _usesBitmapFont ? fonts.getBitmap(_fontPath)
                                : fonts.getTrueType({_fontPath, _fontSize, _outlineWidth, _bold});
        // Without a font each advance is 0, so there is still a layout to return and measuring
        // works; `draw` then stops at its own check.
        const auto advanceOf = [this](char32_t character) { return _font ? _font->getAdvance(character) : 0; };
        // A width from the dimensions wins over the maximum line width.
        const float maxWidth = _dimensions.width > 0 ? _dimensions.width : _maxLineWidth;
        _layout =
            std::make_shared<TextLayout>(layOutText(base::decodeUtf8(_text), advanceOf, maxWidth, _breaksAnywhere));
    }
    return *_layout;
}

float Label::getLineHeight() const {
    // Called for its side effect of filling `_font`, which the next line reads.
    layout();
    return _lineHeight > 0 || !_font ? _lineHeight : _font->getLineHeight();
}

int Label::getLineCount() const {
    return _text.empty() ? 0 : static_cast<int>(layout().lines.size());
}

Size Label::getTextSize() const {
    return _text.empty() ? Size() : Size(layout().width, static_cast<float>(getLineCount()) * getLineHeight());
}

Size Label::getContentSize() const {
    if (!_dimensions.isEmpty()) {
        return _dimensions;
    }
    const Size text = getTextSize();
    return {_dimensions.width > 0 ? _dimensions.width : text.width,
            _dimensions.height > 0 ? _dimensions.height : text.height};
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
    // The order matters: `getLineCount()` runs `layout()` for text that is not empty, and only
    // then does `_font` tell whether there is a font.
    if (getDisplayedOpacity() == 0 || getLineCount() == 0 || !_font) {
        return;
    }
    const Affine aligned = snapped(toWorld);
    // The outlines of all lines go first, so that no outline covers the fill of a neighbouring
    // glyph.
    if (_outlineWidth > 0) {
        drawLines(renderer, aligned, true);
    }
    drawLines(renderer, aligned, false);
}

void Label::drawLines(Renderer& renderer, const Affine& toWorld, bool asOutline) const {
    const Color color = (asOutline ? _outlineColor : _textColor) * getDisplayedColor();
    const Size box = getContentSize();
    const float lineHeight = getLineHeight();
    const float margin = _font->getLineHeight() + _outlineWidth;
    // Y grows upwards. With a box 100 high, text 40 high and centre alignment, the top is 100 - 60
    // * 0.5 = 70.
    const float top = box.height - (box.height - getTextSize().height) * leadingShare(_vertical);
    // Starts one line too high, because the loop steps down before it draws. With a top of 70,
    // line height 30, font height 24 and ascent 18, this is 79, and the first line sits at 49.
    float baseline = top + lineHeight - (lineHeight - _font->getLineHeight()) / 2 - _font->getAscent();
    for (const TextLine& line : layout().lines) {
        baseline -= lineHeight;
        const float left = (box.width - line.width) * leadingShare(_horizontal);
        const Affine lineToWorld =
            toWorld * Affine{1, 0, _italic ? kItalicSlant : 0, 1, std::round(left), std::round(baseline)};
        const Rect reach(-margin, -margin, line.width + 2 * margin, 2 * margin);
        if (!lineToWorld.bounds(reach).intersects(renderer.getVisibleArea())) {
            continue;
        }
        float pen = 0;
        for (const char32_t character : line.characters) {
            Glyph glyph = _font->getGlyph(character, asOutline ? Font::Layer::Outline : Font::Layer::Fill);
            // `exchange` yields the pen from before this character, so advances of 10 and 12 place
            // three glyphs at 0, 10 and 22. The pen moves before the texture check, so a space
            // still takes its room.
            glyph.area.origin.x += std::exchange(pen, pen + _font->getAdvance(character));
            if (glyph.texture) {
                renderer.addRect({.texture = glyph.texture, .globalZOrder = getGlobalZOrder()}, lineToWorld, glyph.area,
                                 glyph.texCoords, color);
            }
        }
    }
}

Ref<Node> Label::cloneSelf() const {
    // The copy shares the layout with the original. That is harmless to both, since the layout is
    // const and `change` resets only the label's own pointer.
    return makeRef<Label>(*this);
}

}  // namespace engine

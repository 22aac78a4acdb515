/*
 * Edits one line of text held as code points, with the caret as an index into them. The keyboard's
 * focus decides whether a field is being edited: beginEditing() takes it, endEditing() gives it
 * up, and onFocusLost() does the closing work. Typed text and setString() share insert(), which
 * filters and limits characters, while reporting changes is left to the callers. Drawing measures
 * the text up to the caret and slides the label to suit.
 */
#include "engine/widgets/TextField.h"

#include <algorithm>
#include <cmath>

#include "base/Utf8.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr char32_t kMask = U'\u2022';
constexpr int kPlaceholderAlpha = 130;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 1;
constexpr std::string_view kCaretTimer = "<caret>";

Keyboard& keyboard() {
    return Director::getInstance().getKeyboard();
}

void collectUsableFields(Node& node, std::vector<TextField*>& fields) {
    // A hidden node takes its whole subtree out. The others are gathered parent first, then
    // children in order, which becomes the order of the tab key.
    if (!node.isVisible()) {
        return;
    }
    if (auto* field = dynamic_cast<TextField*>(&node); field && field->isEnabled() && field->isTouchEnabled()) {
        fields.push_back(field);
    }
    for (const auto& child : node.getChildren()) {
        collectUsableFields(*child, fields);
    }
}

}  // namespace

Ref<TextField> TextField::create() {
    return makeRef<TextField>();
}

TextField::TextField() {
    setAnchorPoint({0.5, 0.5});
    setTouchEnabled(true);
    _label.setAnchorPoint({0, 0.5});
    _label.setFontSize(kDefaultFontSize);
}

Ref<Node> TextField::cloneSelf() const {
    return makeRef<TextField>(*this);
}

std::string TextField::getString() const {
    return base::encodeUtf8(_characters);
}

void TextField::setString(std::string_view text) {
    _characters.clear();
    _caret = 0;
    insert(text);
}

std::string TextField::shownPrefix(std::size_t characters) const {
    return base::encodeUtf8(_isPassword ? std::u32string(characters, kMask) : _characters.substr(0, characters));
}

std::string TextField::getShownString() const {
    return _characters.empty() ? _placeholder : shownPrefix(_characters.size());
}

bool TextField::insert(std::string_view utf8) {
    const std::size_t sizeBefore = _characters.size();
    for (const char32_t character : base::decodeUtf8(utf8)) {
        // Checked afresh for each character, so text that is too long is cut, not refused: with a
        // limit of 5, "xyz" typed into "abc" adds "xy".
        const bool hasRoom = _maxLength <= 0 || std::ssize(_characters) < _maxLength;
        // Drops control characters such as line breaks and tabs, which pasted text may contain.
        if (hasRoom && character >= U' ' && character != U'\x7F') {
            _characters.insert(_caret++, 1, character);
        }
    }
    return _characters.size() != sizeBefore;
}

void TextField::erase(std::size_t index) {
    // Makes the delete key do nothing at the end of the text. Backspace at caret 3 passes 2 and
    // moves the caret there; delete passes 3 and leaves it.
    if (index < _characters.size()) {
        _characters.erase(index, 1);
        _caret = index;
        onEdit(Edit::Changed);
    }
}

bool TextField::isEditing() const {
    return keyboard().getFocus() == this;
}

void TextField::beginEditing() {
    if (isEditing()) {
        return;
    }
    keyboard().setFocus(this);
    _caret = _characters.size();
    _secondsSinceKey = 0;
    schedule(kCaretTimer, [this](float seconds) {
        _secondsSinceKey += seconds;
        // Looked at on each tick of the timer, because a parent that is hidden does not tell the
        // field.
        if (!isVisibleInTree() || !isEnabled()) {
            endEditing();
        }
    });
    onEdit(Edit::Began);
}

void TextField::endEditing() {
    if (isEditing()) {
        // The Ended report is left to onFocusLost(), since focus can also go without this method,
        // as when another widget is touched.
        keyboard().setFocus(nullptr);
    }
}

void TextField::editNextField() {
    std::vector<TextField*> fields;
    if (Scene* scene = Director::getInstance().getRunningScene()) {
        collectUsableFields(*scene, fields);
    }
    // After the last field comes the first. A lone field finds itself, and beginEditing() returns
    // at once.
    if (const auto own = std::ranges::find(fields, this); own != fields.end()) {
        (own + 1 == fields.end() ? fields.front() : own[1])->beginEditing();
    }
}

void TextField::onFocusLost() {
    unschedule(kCaretTimer);
    onEdit(Edit::Ended);
}

void TextField::onExit() {
    Widget::onExit();
    // Otherwise the keyboard would go on pointing at a field that has left the scene.
    endEditing();
}

void TextField::onTouch(TouchEvent event) {
    if (event == TouchEvent::Ended) {
        beginEditing();
    }
}

void TextField::onText(std::string_view utf8) {
    _secondsSinceKey = 0;
    if (insert(utf8)) {
        onEdit(Edit::Changed);
    }
}

void TextField::onKey(Key key) {
    _secondsSinceKey = 0;
    switch (key) {
        case Key::Backspace:
            if (_caret > 0) {
                erase(_caret - 1);
            }
            break;
        case Key::Delete:
            erase(_caret);
            break;
        case Key::Left:
            // The index is unsigned, so it must not be lowered at 0.
            _caret -= _caret > 0 ? 1 : 0;
            break;
        case Key::Right:
            _caret = std::min(_caret + 1, _characters.size());
            break;
        case Key::Home:
            _caret = 0;
            break;
        case Key::End:
            _caret = _characters.size();
            break;
        case Key::Tab:
            editNextField();
            break;
        case Key::Enter:
            // Editing ends first, so a handler of Returned can begin editing elsewhere without
            // this call ending it again.
            endEditing();
            onEdit(Edit::Returned);
            break;
        case Key::Escape:
            endEditing();
            break;
    }
}

float TextField::textStart(float caretOffset) const {
    const float room = getContentSize().width - 2 * _padding - kCaretWidth;
    const float spare = std::max(0.0f, room - _label.getTextSize().width);
    const float aligned = _alignment == HorizontalAlignment::Left    ? 0
                          : _alignment == HorizontalAlignment::Right ? spare
                                                                     : spare / 2;
    // The second term keeps the caret in view. With width 200 and padding 10 there is room for
    // 178; a caret at 300 puts the start at 10 + 178 - 300 = -112, so the caret is drawn at 188
    // and ends at the padding.
    return _padding + std::min(aligned, room - caretOffset);
}

void TextField::draw(Renderer& renderer, const Affine& toWorld) {
    const Size size = getContentSize();
    const Color placeholderColor = _placeholderColor.value_or(_textColor.withAlpha(kPlaceholderAlpha));
    const Color color = _characters.empty() ? placeholderColor : _textColor;
    float caretOffset = 0;
    if (isEditing()) {
        // The label serves as a ruler for the part before the caret. The full string must be back
        // in it before textStart() measures it.
        _label.setString(shownPrefix(_caret));
        caretOffset = _label.getTextSize().width;
    }
    _label.setString(getShownString());
    _label.setPosition(textStart(caretOffset), size.height / 2);

    renderer.pushClip(toWorld.bounds({_padding, 0, size.width - 2 * _padding, size.height}));
    drawOwned(_label, renderer, toWorld, color);
    // Shown in the first half of each second. Keys and typed text set the time to 0, so the caret
    // stays visible while they keep coming.
    if (isEditing() && std::fmod(_secondsSinceKey, kBlinkSeconds) < kBlinkSeconds / 2) {
        const Rect caret(_label.getPositionX() + caretOffset, (size.height - getFontSize()) / 2, kCaretWidth,
                         getFontSize());
        renderer.addRect({.globalZOrder = getGlobalZOrder()}, toWorld, caret, {}, _textColor * getDisplayedColor());
    }
    renderer.popClip();
}

}  // namespace engine

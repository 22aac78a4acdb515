#pragma once

#include "engine/input/Keyboard.h"
#include "engine/widgets/Text.h"

namespace engine {

/// One line to type into. A tap begins the editing; the return and escape keys, a touch on another widget and being
/// hidden end it, and the tab key goes on to the next field. Text that is too long slides to keep the caret in view.
class TextField : public Widget, public TextReceiver {
public:
    static Ref<TextField> create();
    TextField();

    std::string getString() const;
    /// Is cut to the maximum length like typed text, but not reported as a change.
    void setString(std::string_view text);
    /// What is drawn: the text, its mask, or the placeholder.
    std::string getShownString() const;

    const std::string& getPlaceholder() const { return _placeholder; }
    void setPlaceholder(std::string text) { _placeholder = std::move(text); }
    /// Without one, the placeholder is the text's colour, paler.
    void setPlaceholderColor(Color color) { _placeholderColor = color; }
    /// In characters; 0 is no limit.
    int getMaxLength() const { return _maxLength; }
    void setMaxLength(int characters) { _maxLength = characters; }
    bool isPasswordEnabled() const { return _isPassword; }
    void setPasswordEnabled(bool enabled) { _isPassword = enabled; }

    const std::string& getFontPath() const { return _label.getFontPath(); }
    void setFont(std::string path) { _label.setFont(std::move(path)); }
    float getFontSize() const { return _label.getFontSize(); }
    void setFontSize(float size) { _label.setFontSize(size); }
    void setTextColor(Color color) { _textColor = color; }
    void setHorizontalAlignment(HorizontalAlignment alignment) { _alignment = alignment; }

    bool isEditing() const;
    void beginEditing();
    void endEditing();

    void onText(std::string_view utf8) override;
    void onKey(Key key) override;
    void onFocusLost() override;

protected:
    enum class Edit { Began, Changed, Returned, Ended };

    virtual void onEdit(Edit) {}
    /// Between the text and the left and right edges.
    void setPadding(float padding) { _padding = padding; }

    void draw(Renderer& renderer, const Affine& toWorld) override;
    Ref<Node> cloneSelf() const override;
    void onExit() override;
    void onTouch(TouchEvent event) override;

private:
    bool insert(std::string_view utf8);
    void erase(std::size_t index);
    void editNextField();
    std::string shownPrefix(std::size_t characters) const;
    float textStart(float caretOffset) const;

    std::u32string _characters;
    std::size_t _caret = 0;
    std::string _placeholder;
    Label _label;
    Color _textColor;
    std::optional<Color> _placeholderColor;
    HorizontalAlignment _alignment = HorizontalAlignment::Left;
    float _padding = 0;
    float _secondsSinceKey = 0;
    int _maxLength = 0;
    bool _isPassword = false;
};

}  // namespace engine

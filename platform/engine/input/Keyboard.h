#pragma once

#include <string_view>

namespace engine {

enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Home, End };

/// Something that can be typed into. It gives up the focus when it is destroyed.
class TextReceiver {
public:
    virtual ~TextReceiver();

    virtual void onText(std::string_view utf8) = 0;
    virtual void onKey(Key key) = 0;
    virtual void onFocusLost() {}
};

/// Sends typing to the one receiver that has the focus. The window feeds it, and so may a test.
class Keyboard {
public:
    /// Null while nothing is being edited.
    TextReceiver* getFocus() const { return _focus; }
    /// The receiver that had the focus is told. Null ends the editing.
    void setFocus(TextReceiver* receiver);

    void typeText(std::string_view utf8);
    void pressKey(Key key);

private:
    friend class TextReceiver;

    TextReceiver* _focus = nullptr;
};

}  // namespace engine

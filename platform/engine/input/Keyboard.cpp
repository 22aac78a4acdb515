/*
 * Passes typed text and keys to the receiver that has the focus, and drops them while there is
 * none.
 */
#include "engine/input/Keyboard.h"

#include "engine/Director.h"

namespace engine {

TextReceiver::~TextReceiver() {
    Keyboard& keyboard = Director::getInstance().getKeyboard();
    if (keyboard._focus == this) {
        keyboard._focus = nullptr;
    }
}

void Keyboard::setFocus(TextReceiver* receiver) {
    // The focus changes before the old receiver hears of it, so `onFocusLost` already sees the new
    // one.
    TextReceiver* previous = std::exchange(_focus, receiver);
    if (previous && previous != receiver) {
        previous->onFocusLost();
    }
}

void Keyboard::typeText(std::string_view utf8) {
    if (_focus) {
        _focus->onText(utf8);
    }
}

void Keyboard::pressKey(Key key) {
    if (_focus) {
        _focus->onKey(key);
    }
}

}  // namespace engine

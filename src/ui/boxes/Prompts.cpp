/*
 * Short calls for the game's shared confirm and hint boxes.
 */
#include "ui/boxes/Prompts.h"

#include "core/RGame.h"
#include "scenes/flow/ForeverUICom.h"

StatusCallback ifYes(std::function<void()> onYes) {
    return [onYes = std::move(onYes)](int tag) {
        if (tag == kBoxYes) {
            // Other tags are dropped silently, and an empty action is allowed.
            callIfSet(onYes);
        }
    };
}

void askPlayer(const std::string& question, std::function<void()> onYes) {
    RGame::getInstance()->showConfirmMB(question, ifYes(std::move(onYes)));
}

void showHint(const std::string& text) {
    // The empty braces mean that nobody is told when the hint has gone.
    RGame::getInstance()->getForeverUICom()->getHintMB()->show(text, {});
}

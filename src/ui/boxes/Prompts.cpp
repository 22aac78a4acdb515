#include "ui/boxes/Prompts.h"

#include "core/RGame.h"
#include "scenes/flow/ForeverUICom.h"

void askPlayer(const std::string& question, std::function<void()> onYes) {
    RGame::getInstance()->showConfirmMB(question, [onYes = std::move(onYes)](int tag) {
        if (tag == kBoxYes) {
            callIfSet(onYes);
        }
    });
}

void showHint(const std::string& text) {
    RGame::getInstance()->getForeverUICom()->getHintMB()->show(text, {});
}

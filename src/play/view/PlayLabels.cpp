/*
 * Builds centred labels in the game's font and formats factors as percentages; the outlined label
 * is the plain one in white plus an outline, so changes to the plain one reach both.
 */
#include "play/view/PlayLabels.h"

#include "scenes/helpers/Texts.h"
#include "ui/rules/WholeNumbers.h"

using namespace engine;

Ref<Label> playLabel(std::string text, float fontSize, Color color) {
    Ref<Label> label = Label::create(std::move(text), kGameFont, fontSize);
    label->setAlignment(HorizontalAlignment::Center);
    label->setTextColor(color);
    return label;
}

Ref<Label> outlinedLabel(std::string text, float fontSize, float outlineWidth) {
    Ref<Label> label = playLabel(std::move(text), fontSize, kWhite);
    label->setOutline(kBlack, outlineWidth);
    return label;
}

std::string percentText(float factor) {
    return std::to_string(wholePercent(factor)) + "%";
}

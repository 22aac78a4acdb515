#include "play/view/PlayLabels.h"

#include <algorithm>
#include <cmath>

#include "scenes/helpers/Texts.h"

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

int wholePart(float value) {
    constexpr float kLimit = 2e9f;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

std::string percentText(float factor) {
    return std::to_string(wholePart(factor * 100)) + "%";
}

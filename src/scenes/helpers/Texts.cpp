#include "scenes/helpers/Texts.h"

#include <algorithm>

#include "core/RGame.h"
#include "core/util/StrTool.h"
#include "engine/widgets/Text.h"

std::string fillPlaceholders(std::string_view text, std::initializer_list<Filling> fillings) {
    std::string filled;
    while (!text.empty()) {
        const auto* match = std::ranges::find_if(
            fillings, [text](const Filling& filling) { return StrTool::startsWith(text, filling.placeholder); });
        if (match == fillings.end()) {
            filled += text.front();
            text.remove_prefix(1);
        } else {
            filled += match->value;
            text.remove_prefix(match->placeholder.size());
        }
    }
    return filled;
}

std::string describe(MultiLanguage::EDescriptionType type, std::initializer_list<Filling> fillings) {
    return fillPlaceholders(RGame::getInstance()->getLanguageDes(type), fillings);
}

std::string withLineBreaks(std::string_view text) {
    return StrTool::replaceAll(text, "\\n", "\n");
}

void setOutlinedText(engine::Text* label, std::string text, engine::Color outline, int width) {
    label->setString(std::move(text));
    label->setTextColor(engine::kWhite);
    label->setOutline(outline, static_cast<float>(width));
}

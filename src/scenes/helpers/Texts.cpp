/*
 * Prepares texts for display, from filling in placeholders to styling a label.
 */
#include "scenes/helpers/Texts.h"

#include "core/RGame.h"
#include "core/util/StrTool.h"
#include "engine/widgets/Text.h"

std::string describe(MultiLanguage::EDescriptionType type, std::initializer_list<Filling> fillings) {
    return fillPlaceholders(RGame::getInstance()->getLanguageDes(type), fillings);
}

std::string withLineBreaks(std::string_view text) {
    // The search text is two characters, an escaped backslash and an n, and the replacement is one
    // real line break.
    return StrTool::replaceAll(text, "\\n", "\n");
}

void setOutlinedText(engine::Text* label, std::string text, engine::Color outline, int width) {
    label->setString(std::move(text));
    label->setTextColor(engine::kWhite);
    label->setOutline(outline, static_cast<float>(width));
}

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text/MultiLanguage.h"
#include "core/text/Placeholders.h"
#include "engine/Color.h"

namespace engine {
class Text;
}

/// The game's one TrueType font.
inline constexpr const char* kGameFont = "commom/FNT/ARIALN.TTF";
/// Dark text on light panels, and the outline of light numbers.
inline constexpr engine::Color kInkColor{50, 70, 80};

/// A text of the description table: `describe(MultiLanguage::EDescriptionType_UseGoldToBuy, {{"$PRICE", 250}})`.
std::string describe(MultiLanguage::EDescriptionType type, std::initializer_list<Filling> fillings = {});

/// Turns the two characters backslash and n, as texts from the server carry them, into a line break.
std::string withLineBreaks(std::string_view text);

/// White text with an outline.
void setOutlinedText(engine::Text* label, std::string text, engine::Color outline = engine::kBlack, int width = 1);

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/text/MultiLanguage.h"
#include "engine/Color.h"

namespace engine {
class Text;
}

/// The game's one TrueType font.
inline constexpr const char* kGameFont = "commom/FNT/ARIALN.TTF";
/// Dark text on light panels, and the outline of light numbers.
inline constexpr engine::Color kInkColor{50, 70, 80};

/// What stands in for a placeholder such as "$PRICE".
struct Filling {
    Filling(std::string_view name, std::string text) : placeholder(name), value(std::move(text)) {}
    Filling(std::string_view name, int number) : placeholder(name), value(std::to_string(number)) {}

    std::string_view placeholder;
    std::string value;
};

/// Fills every placeholder in one pass, so that a nickname that looks like one stays as it is.
std::string fillPlaceholders(std::string_view text, std::initializer_list<Filling> fillings);

/// A text of the description table: `describe(MultiLanguage::EDescriptionType_UseGoldToBuy, {{"$PRICE", 250}})`.
std::string describe(MultiLanguage::EDescriptionType type, std::initializer_list<Filling> fillings = {});

/// Turns the two characters backslash and n, as texts from the server carry them, into a line break.
std::string withLineBreaks(std::string_view text);

/// White text with an outline.
void setOutlinedText(engine::Text* label, std::string text, engine::Color outline = engine::kBlack, int width = 1);

/*
 * Copies the text from left to right and swaps in values; a value goes straight to the output and
 * is not scanned again.
 */
#include "core/text/Placeholders.h"

#include <algorithm>

#include "core/util/StrTool.h"

std::string fillPlaceholders(std::string_view text, std::initializer_list<Filling> fillings) {
    std::string filled;
    while (!text.empty()) {
        // The first match in list order wins: with "$A" listed before "$AB", the text "$AB"
        // becomes the value of "$A" followed by "B".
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

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// What stands in for a placeholder such as "$PRICE".
struct Filling {
    Filling(std::string_view name, std::string text) : placeholder(name), value(std::move(text)) {}
    Filling(std::string_view name, int number) : placeholder(name), value(std::to_string(number)) {}

    std::string_view placeholder;
    std::string value;
};

/// Fills every placeholder in one pass, so that a nickname that looks like one stays as it is.
std::string fillPlaceholders(std::string_view text, std::initializer_list<Filling> fillings);

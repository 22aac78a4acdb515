#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The parts from which the dice rolls a nickname.
class NicknameTable {
public:
    /// A list that the JSON object lacks is empty, and gives an empty part.
    explicit NicknameTable(std::string_view json);

    /// All three parts, the first two or the last two, with equal chances.
    std::string roll() const;

private:
    std::vector<std::string> _familyNames;
    std::vector<std::string> _firstNames;
    std::vector<std::string> _secondNames;
};

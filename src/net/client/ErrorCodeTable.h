#pragma once

#include <map>
#include <optional>
#include <string>

/// The texts that the player is shown for the codes of one server.
class ErrorCodeTable {
public:
    /// Reads a JSON array of objects with the member `codeName` and a "description". A code's first entry counts.
    /// Throws a std::runtime_error when the file is missing or no array.
    ErrorCodeTable(const std::string& fileName, const std::string& codeName);

    /// The code's text, else that of `fallbackCode`, else the code's number.
    std::string textOf(int code, std::optional<int> fallbackCode = std::nullopt) const;

private:
    std::map<int, std::string> _texts;
};

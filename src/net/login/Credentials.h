#pragma once

#include <optional>
#include <string>

/// The device id without its dashes. It is the device login's only credential, so it is never logged.
std::string thisDeviceCode();

/// The account token that is kept in the document directory between runs.
class TokenFile {
public:
    explicit TokenFile(const std::string& documentDir) : _path(documentDir + "TolmekToken.json") {}

    bool exists() const;
    /// Nothing when the file is missing or damaged, or its token is empty.
    std::optional<std::string> read() const;
    /// Only the owner can read the file. It is saved off the game's thread (`engine::FileSaves`), and reads as written
    /// at once. A failure costs no more than typing the password again, and is logged.
    void write(const std::string& token) const;
    /// In order with the writes.
    void remove() const;

private:
    std::string _path;
};

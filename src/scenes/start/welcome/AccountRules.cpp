/*
 * Checks typed account data by length and pattern and answers with the first complaint found, or
 * with nothing. Each check is a plain function without state, so the order of the tests inside it
 * decides which message the player sees.
 */
#include "scenes/start/welcome/AccountRules.h"

#include <regex.h>

#include <algorithm>

namespace AccountRules {
namespace {

// POSIX extended expressions.
constexpr const char* kWordPattern = R"(([0-9A-Za-z\-_]+))";
constexpr const char* kEmailPattern = R"(([0-9A-Za-z\.\-_]+)@([0-9A-Za-z]+\.[0-9A-Za-z]{2,3}(\.[0-9A-Za-z]{2})?))";
constexpr std::size_t kMaxNameBytes = 30;

bool containsMatch(const std::string& text, const char* pattern) {
    regex_t expression;
    // A pattern that does not compile counts as no match, so the input is refused. There is
    // nothing to free in that case.
    if (regcomp(&expression, pattern, REG_EXTENDED | REG_NOSUB) != 0) {
        return false;
    }
    const bool found = regexec(&expression, text.c_str(), 0, nullptr, 0) == 0;
    regfree(&expression);
    return found;
}

bool isBeyondAscii(char byte) {
    // A plain char may be signed, and bytes from 0x80 up would then compare as negative.
    return static_cast<unsigned char>(byte) >= 0x80;
}

Complaint checkName(const std::string& name) {
    // The limit counts bytes, not characters.
    if (name.size() > kMaxNameBytes) {
        return MultiLanguage::EDescriptionType_UserNameTooLong;
    }
    if (!containsMatch(name, kWordPattern)) {
        return MultiLanguage::EDescriptionType_UserNameNotRight;
    }
    return std::nullopt;
}

}  // namespace

Complaint checkLogin(const std::string& account, const std::string& password) {
    // Every e-mail address holds a word too.
    if (!containsMatch(account, kWordPattern)) {
        return MultiLanguage::EDescriptionType_UserNameNotRight;
    }
    if (password.empty()) {
        return MultiLanguage::EDescriptionType_PWDCantBeEmpty;
    }
    return std::nullopt;
}

Complaint checkRegistration(const std::string& account, const std::string& password,
                            const std::string& repeatedPassword, const std::string& email) {
    // Two empty passwords are equal, so they pass this test and get the complaint about emptiness
    // below.
    if (password != repeatedPassword) {
        return MultiLanguage::EDescriptionType_PWDNotTheSame;
    }
    if (password.empty()) {
        return MultiLanguage::EDescriptionType_PWDCantBeEmpty;
    }
    if (const Complaint complaint = checkName(account)) {
        return complaint;
    }
    if (!containsMatch(password, kWordPattern)) {
        return MultiLanguage::EDescriptionType_InputPWDNotRight;
    }
    if (!containsMatch(email, kEmailPattern)) {
        return MultiLanguage::EDescriptionType_InputEmailNotRight;
    }
    return std::nullopt;
}

Complaint checkNickname(const std::string& nickname) {
    std::string lettersOfAnyScript = nickname;
    // Each byte of a UTF-8 character outside ASCII becomes one letter, so other scripts satisfy
    // the word pattern while the byte length is kept: ten characters of three bytes just fit into
    // 30.
    std::replace_if(lettersOfAnyScript.begin(), lettersOfAnyScript.end(), isBeyondAscii, 'a');
    return checkName(lettersOfAnyScript);
}

std::string accountKind(const std::string& account) {
    return containsMatch(account, kEmailPattern) ? "email" : "tolmek";
}

}  // namespace AccountRules

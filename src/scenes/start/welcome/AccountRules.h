#pragma once

#include <optional>
#include <string>

#include "core/text/MultiLanguage.h"

/// What the welcome scene checks before it sends typed account data. The checks are loose on purpose: a text passes
/// when some part of it fits, and the servers have the last word.
namespace AccountRules {

/// The text that tells the player what is wrong; nothing when the input may be sent.
using Complaint = std::optional<MultiLanguage::EDescriptionType>;

Complaint checkLogin(const std::string& account, const std::string& password);
Complaint checkRegistration(const std::string& account, const std::string& password,
                            const std::string& repeatedPassword, const std::string& email);
Complaint checkNickname(const std::string& nickname);

/// "email" or "tolmek".
std::string accountKind(const std::string& account);

}  // namespace AccountRules

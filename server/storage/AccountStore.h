#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

class Database;

struct Account {
    int id = 0;
    std::string passwordHash;
};

/// The accounts of the account service, and the access tokens that it has handed out.
class AccountStore {
public:
    explicit AccountStore(Database& database);

    /// Returns the new account's id.
    int add(const std::string& name, const std::string& email, const std::string& passwordHash);
    /// Letter case does not matter.
    std::optional<Account> findByNameOrEmail(const std::string& text) const;
    /// The account of that name and e-mail address, in any letter case.
    std::optional<Account> findRegistration(const std::string& name, const std::string& email) const;

    /// Earlier tokens stay valid, since other devices have them saved, but an account keeps only its newest few, and
    /// each for a month. Only a digest is stored.
    std::string issueToken(int accountId, std::int64_t nowMs);
    /// The account of a token that is still valid.
    std::optional<int> findByToken(const std::string& token, std::int64_t nowMs) const;

    static constexpr int kMostTokensOfAnAccount = 5;
    static constexpr std::int64_t kTokenLifeMs = std::int64_t{30} * 24 * 60 * 60 * 1000;

private:
    Database& _database;
};

}  // namespace server

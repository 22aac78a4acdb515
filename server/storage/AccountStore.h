#pragma once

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

    /// Earlier tokens stay valid: other devices have them saved.
    std::string issueToken(int accountId);
    std::optional<int> findByToken(const std::string& token) const;

private:
    Database& _database;
};

}  // namespace server

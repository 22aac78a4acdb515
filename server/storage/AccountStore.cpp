#include "server/storage/AccountStore.h"

#include "server/Secrets.h"
#include "server/storage/Database.h"

namespace server {
namespace {

/// From a row of an id and a password hash.
std::optional<Account> accountIn(Statement& row) {
    return row.step() ? std::optional(Account{static_cast<int>(row.integer(0)), row.text(1)}) : std::nullopt;
}

}  // namespace

AccountStore::AccountStore(Database& database) : _database(database) {
    _database.run(
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, name TEXT UNIQUE COLLATE NOCASE,"
        " email TEXT UNIQUE COLLATE NOCASE, password_hash TEXT)");
    _database.run("CREATE TABLE IF NOT EXISTS access_tokens (digest TEXT PRIMARY KEY, account_id INTEGER)");
}

int AccountStore::add(const std::string& name, const std::string& email, const std::string& passwordHash) {
    Statement row = _database.query("INSERT INTO accounts (name, email, password_hash) VALUES (?, ?, ?) RETURNING id",
                                    name, email, passwordHash);
    row.step();
    return static_cast<int>(row.integer(0));
}

std::optional<Account> AccountStore::findByNameOrEmail(const std::string& text) const {
    Statement row = _database.query("SELECT id, password_hash FROM accounts WHERE name = ?1 OR email = ?1", text);
    return accountIn(row);
}

std::optional<Account> AccountStore::findRegistration(const std::string& name, const std::string& email) const {
    Statement row = _database.query("SELECT id, password_hash FROM accounts WHERE name = ? AND email = ?", name, email);
    return accountIn(row);
}

std::string AccountStore::issueToken(int accountId) {
    std::string token = makeToken();
    _database.run("INSERT INTO access_tokens VALUES (?, ?)", digestOf(token), accountId);
    return token;
}

std::optional<int> AccountStore::findByToken(const std::string& token) const {
    Statement row = _database.query("SELECT account_id FROM access_tokens WHERE digest = ?", digestOf(token));
    return row.step() ? std::optional(static_cast<int>(row.integer(0))) : std::nullopt;
}

}  // namespace server

/*
 * Keeps accounts and access tokens in two tables of the shared database. The constructor brings
 * the tables into shape before any other method can use them. A token is looked up by its digest,
 * and its age is checked at each lookup, because expired rows are deleted only when some account
 * is issued a new token.
 */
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
    // The tokens of an earlier server have no date, so it is not known whether they are still valid: they go, and
    // their players log in with their passwords once.
    bool isDated = false;
    {
        // The inner block finalizes this query before the table may be dropped, which SQLite
        // refuses while a statement is still reading. In a new database the count is 0 and the
        // drop finds nothing to do.
        Statement dated =
            _database.query("SELECT count(*) FROM pragma_table_info('access_tokens') WHERE name = 'issued_ms'");
        dated.step();
        isDated = dated.integer(0) != 0;
    }
    if (!isDated) {
        _database.run("DROP TABLE IF EXISTS access_tokens");
    }
    _database.run(
        "CREATE TABLE IF NOT EXISTS access_tokens (digest TEXT PRIMARY KEY, account_id INTEGER, issued_ms INTEGER)");
    _database.run("CREATE INDEX IF NOT EXISTS access_tokens_by_account ON access_tokens (account_id, issued_ms)");
}

// A name or e-mail address already taken, in whatever letter case, breaks a UNIQUE rule, and
// `step` throws.
int AccountStore::add(const std::string& name, const std::string& email, const std::string& passwordHash) {
    Statement row = _database.query("INSERT INTO accounts (name, email, password_hash) VALUES (?, ?, ?) RETURNING id",
                                    name, email, passwordHash);
    // This step does the insertion; the id comes back as its row.
    row.step();
    return static_cast<int>(row.integer(0));
}

std::optional<Account> AccountStore::findByNameOrEmail(const std::string& text) const {
    // The one bound text fills both places of ?1.
    Statement row = _database.query("SELECT id, password_hash FROM accounts WHERE name = ?1 OR email = ?1", text);
    return accountIn(row);
}

std::optional<Account> AccountStore::findRegistration(const std::string& name, const std::string& email) const {
    Statement row = _database.query("SELECT id, password_hash FROM accounts WHERE name = ? AND email = ?", name, email);
    return accountIn(row);
}

std::string AccountStore::issueToken(int accountId, std::int64_t nowMs) {
    std::string token = makeToken();
    _database.run("DELETE FROM access_tokens WHERE issued_ms <= ?", nowMs - kTokenLifeMs);
    _database.run("INSERT INTO access_tokens VALUES (?, ?, ?)", digestOf(token), accountId, nowMs);
    // Runs after the insertion, so that the new token counts among the five. Of tokens issued in
    // the same millisecond, the higher rowid ranks as newer.
    _database.run(
        "DELETE FROM access_tokens WHERE account_id = ?1 AND rowid NOT IN (SELECT rowid FROM access_tokens"
        " WHERE account_id = ?1 ORDER BY issued_ms DESC, rowid DESC LIMIT ?2)",
        accountId, kMostTokensOfAnAccount);
    return token;
}

std::optional<int> AccountStore::findByToken(const std::string& token, std::int64_t nowMs) const {
    // The counterpart of the deletion's `<=`: a token exactly 30 days old is no longer valid in
    // either place.
    Statement row = _database.query("SELECT account_id FROM access_tokens WHERE digest = ? AND issued_ms > ?",
                                    digestOf(token), nowMs - kTokenLifeMs);
    return row.step() ? std::optional(static_cast<int>(row.integer(0))) : std::nullopt;
}

}  // namespace server

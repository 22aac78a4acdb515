/*
 * Registers accounts and trades a name and password for a token. Each request first reads its JSON
 * fields, then goes to the store only inside `_transact`, and hashes or compares passwords between
 * those transactions. What one transaction saw may therefore be out of date in the next, which is
 * why registration looks the name up twice. A failed `require` ends the request with the status
 * given.
 */
#include "server/AccountService.h"

#include "base/Json.h"
#include "model/UserRecords.h"
#include "net/json/RecordUtil.h"
#include "server/storage/AccountStore.h"

namespace server {
namespace {

constexpr std::size_t kMaxNameBytes = 30;
constexpr std::size_t kMaxEmailBytes = 254;

}  // namespace

// The store is held by reference and must outlive the service.
AccountService::AccountService(AccountStore& accounts, Transact transact, AppCredentials app, PasswordCost passwordCost)
    : _accounts(accounts), _transact(std::move(transact)), _app(std::move(app)), _passwordCost(passwordCost) {}

struct AccountService::Registration {
    std::string name;
    std::string password;
    std::string email;
};

Reply AccountService::registerAccount(const std::string& body) {
    const base::JsonDocument document(body);
    const Registration asked{document.root().requireString("account"), document.root().requireString("password"),
                             document.root().requireString("email")};
    require(!asked.name.empty() && asked.name.size() <= kMaxNameBytes && !asked.password.empty() &&
                asked.email.find('@') != std::string::npos && asked.email.size() <= kMaxEmailBytes,
            Status::BadAccountData);
    bool isNameTaken = false;
    // Looks among e-mail addresses too: `issueToken` accepts either, so a new name must not equal
    // another account's address.
    _transact([&] { isNameTaken = _accounts.findByNameOrEmail(asked.name).has_value(); });
    if (isNameTaken) {
        return answerAgain(asked);
    }
    const std::string passwordHash = hashPassword(asked.password, _passwordCost);
    _transact([&] {
        // The same registration may have come again, and been added, while the password was hashed.
        isNameTaken = _accounts.findByNameOrEmail(asked.name).has_value();
        if (!isNameTaken) {
            require(!_accounts.findByNameOrEmail(asked.email), Status::EmailTaken);
            _accounts.add(asked.name, asked.email, passwordHash);
        }
    });
    // Answered only now, because `answerAgain` opens a transaction of its own and checks a
    // password.
    return isNameTaken ? answerAgain(asked) : Reply{};
}

/// A name that is taken is refused, unless this very registration took it: sent again after its reply was lost, it
/// has the same e-mail address and the same password, which only the one who registered knows.
Reply AccountService::answerAgain(const Registration& asked) {
    std::optional<Account> earlier;
    _transact([&] { earlier = _accounts.findRegistration(asked.name, asked.email); });
    require(earlier && passwordMatches(earlier->passwordHash, asked.password), Status::AccountTaken);
    return {};
}

Reply AccountService::issueToken(const AppCredentials& app, const std::string& body, std::int64_t nowMs) {
    require(app.key == _app.key && secretsMatch(app.secret, _app.secret), Status::UnknownApp);
    const base::JsonDocument document(body);
    const std::string name = document.root().requireString("account");
    const std::string password = document.root().requireString("password");
    std::optional<Account> account;
    _transact([&] { account = _accounts.findByNameOrEmail(name); });
    // An unknown name and a wrong password get the same status, so it does not tell which names
    // exist.
    require(account && passwordMatches(account->passwordHash, password), Status::WrongPassword);
    std::string token;
    // A second transaction, as the slow comparison came in between; the id found by the first is
    // all it needs.
    _transact([&] { token = _accounts.issueToken(account->id, nowMs); });
    return {RecordUtil::toJSON(model::UserInfo().setToken(token))};
}

}  // namespace server

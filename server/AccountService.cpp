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

AccountService::AccountService(AccountStore& accounts, Transact transact, AppCredentials app, PasswordCost passwordCost)
    : _accounts(accounts), _transact(std::move(transact)), _app(std::move(app)), _passwordCost(passwordCost) {}

Reply AccountService::registerAccount(const std::string& body) {
    const base::JsonDocument document(body);
    const std::string name = document.root().requireString("account");
    const std::string password = document.root().requireString("password");
    const std::string email = document.root().requireString("email");
    require(!name.empty() && name.size() <= kMaxNameBytes && !password.empty() &&
                email.find('@') != std::string::npos && email.size() <= kMaxEmailBytes,
            Status::BadAccountData);
    const std::string passwordHash = hashPassword(password, _passwordCost);
    _transact([&] {
        require(!_accounts.findByNameOrEmail(name), Status::AccountTaken);
        require(!_accounts.findByNameOrEmail(email), Status::EmailTaken);
        _accounts.add(name, email, passwordHash);
    });
    return {};
}

Reply AccountService::issueToken(const AppCredentials& app, const std::string& body) {
    require(app.key == _app.key && secretsMatch(app.secret, _app.secret), Status::UnknownApp);
    const base::JsonDocument document(body);
    const std::string name = document.root().requireString("account");
    const std::string password = document.root().requireString("password");
    std::optional<Account> account;
    _transact([&] { account = _accounts.findByNameOrEmail(name); });
    require(account && passwordMatches(account->passwordHash, password), Status::WrongPassword);
    std::string token;
    _transact([&] { token = _accounts.issueToken(account->id); });
    return {RecordUtil::toJSON(model::UserInfo().setToken(token))};
}

}  // namespace server

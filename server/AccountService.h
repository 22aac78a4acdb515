#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "server/Secrets.h"
#include "server/Status.h"

namespace server {

class AccountStore;

struct AppCredentials {
    std::string key;
    std::string secret;
};

/// Runs work on the data as one transaction, apart from any other.
using Transact = std::function<void(const std::function<void()>&)>;

/// The account service. Its bodies are plain JSON. A request makes its own transactions and hashes or checks the
/// password outside them, because that takes long enough to hold up every other player's requests.
class AccountService {
public:
    AccountService(AccountStore& accounts, Transact transact, AppCredentials app, PasswordCost passwordCost);

    /// The same registration sent again, after its reply was lost, is answered as the first time.
    Reply registerAccount(const std::string& body);
    /// Takes the account's name or its e-mail address.
    Reply issueToken(const AppCredentials& app, const std::string& body, std::int64_t nowMs);

private:
    struct Registration;

    Reply answerAgain(const Registration& asked);

    AccountStore& _accounts;
    Transact _transact;
    AppCredentials _app;
    PasswordCost _passwordCost;
};

}  // namespace server

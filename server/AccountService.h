#pragma once

#include <string>

#include "server/Secrets.h"
#include "server/Status.h"

namespace server {

class AccountStore;

struct AppCredentials {
    std::string key;
    std::string secret;
};

/// The account service. Its bodies are plain JSON, and its requests run inside the caller's transaction.
class AccountService {
public:
    AccountService(AccountStore& accounts, AppCredentials app, PasswordCost passwordCost);

    Reply registerAccount(const std::string& body);
    /// Takes the account's name or its e-mail address.
    Reply issueToken(const AppCredentials& app, const std::string& body);

private:
    AccountStore& _accounts;
    AppCredentials _app;
    PasswordCost _passwordCost;
};

}  // namespace server

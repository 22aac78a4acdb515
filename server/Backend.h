#pragma once

#include <mutex>

#include "base/DeploymentSettings.h"
#include "server/AccountService.h"
#include "server/GameService.h"
#include "server/Server.h"
#include "server/storage/Database.h"

namespace server {

/// The services with their data, apart from HTTP. Safe to call from any thread: their work on the data runs one call at
/// a time, each as one transaction that is on the disk before the call returns, except that the account service works
/// on passwords outside it. A request that is refused changes nothing.
class Backend {
public:
    explicit Backend(const Options& options);

    /// Nothing when there is no such request.
    std::optional<Reply> answerGame(const GameRequest& request);
    Reply registerAccount(const std::string& body);
    Reply issueToken(const AppCredentials& app, const std::string& body);

    void withPlayers(const std::function<void(PlayerStore&)>& work);

private:
    Backend(const Options& options, const base::DeploymentSettings& settings);

    void addSamplePlayers(PasswordCost passwordCost);
    void transact(const std::function<void()>& work);
    /// Runs a request in one transaction and turns whatever it throws into a status.
    template <typename Request>
    auto answer(const Request& request) -> decltype(request());
    /// The same for a request that makes its own transactions.
    template <typename Request>
    auto answerOutsideTransaction(const Request& request) -> decltype(request());

    std::function<std::int64_t()> _clockMs;
    Catalogues _catalogues;
    std::mutex _mutex;
    Database _database;
    PlayerStore _players;
    AccountStore _accounts;
    Draws _draws;
    GameService _game;
    AccountService _accountService;
};

}  // namespace server

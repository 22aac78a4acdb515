/*
 * Builds the stores and services and lets requests at them one transaction at a time. A game
 * request passes through `answer`, which wraps it in `transact` and the error handling; account
 * requests get the error handling only, since their service calls `transact` itself. The mutex in
 * `transact` is not recursive, so work that runs inside it must use the stores directly and never
 * call back into a public method.
 */
#include "server/Backend.h"

#include <chrono>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "server/rules/NewPlayers.h"

namespace server {
namespace {

std::int64_t systemClockMs() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

base::DeploymentSettings readSettings(const std::string& path) {
    const auto text = base::readFile(path);
    if (!text) {
        throw std::runtime_error("cannot read the settings " + path);
    }
    return base::DeploymentSettings(*text);
}

std::string requiredSetting(const base::DeploymentSettings& settings, const std::string& name) {
    std::string value = settings.get(name);
    if (value.empty()) {
        throw std::runtime_error("the settings lack " + name);
    }
    return value;
}

std::string databasePath(const std::string& dataFolder) {
    // Runs while `_database` is being initialised, so the folder exists before the file is opened.
    if (!base::makeFolders(dataFolder)) {
        throw std::runtime_error("cannot make the folder " + dataFolder);
    }
    return base::withTrailingSlash(dataFolder) + "sorvane.db";
}

}  // namespace

Backend::Backend(const Options& options) : Backend(options, readSettings(options.settingsFile)) {}

// The members are built in the order of their declaration: the database before the stores, and the
// stores before the services that use them.
Backend::Backend(const Options& options, const base::DeploymentSettings& settings)
    : _clockMs(options.clockMs ? options.clockMs : systemClockMs),
      _catalogues(loadCatalogues(options.contentFolder)),
      _database(databasePath(options.dataFolder)),
      _players(_database),
      _accounts(_database),
      _draws(options.drawSeed ? *options.drawSeed : unpredictableSeed()),
      _game(_catalogues, _players, _accounts, _draws, requiredSetting(settings, "body_key")),
      _accountService(
          _accounts, [this](const std::function<void()>& work) { transact(work); },
          {requiredSetting(settings, "app_key"), requiredSetting(settings, "app_secret")}, options.passwordCost) {
    startCryptography();
    transact([&] {
        // Only a database without players gets the samples, so a restart does not add them again.
        if (_players.allUsers().empty()) {
            addSamplePlayers(options.passwordCost);
        }
    });
}

template <typename Request>
auto Backend::answer(const Request& request) -> decltype(request()) {
    return answerOutsideTransaction([&] {
        decltype(request()) reply;
        // The reply leaves only after the commit; if that throws, the caller gets an error instead
        // of a success that was not stored.
        transact([&] { reply = request(); });
        return reply;
    });
}

// Each status is returned as a `Reply`, which also converts to the optional that a game request
// returns. The handler for `std::exception` comes last, as handlers are tried in order.
template <typename Request>
auto Backend::answerOutsideTransaction(const Request& request) -> decltype(request()) {
    try {
        return request();
    } catch (const Refusal& refusal) {
        return Reply{.status = refusal.status()};
    } catch (const record::Exception&) {
        return Reply{.status = Status::UnreadableRequest};
    } catch (const base::JsonError&) {
        return Reply{.status = Status::UnreadableRequest};
    } catch (const Busy&) {
        throw;  // Answered as busy, not as a fault.
    } catch (const std::exception& error) {
        base::log("a request failed: %s", error.what());
        return Reply{.status = Status::ServerFault};
    }
}

std::optional<Reply> Backend::answerGame(const GameRequest& request) {
    return answer([&] { return _game.answer(request, _clockMs()); });
}

Reply Backend::registerAccount(const std::string& body) {
    return answerOutsideTransaction([&] { return _accountService.registerAccount(body); });
}

Reply Backend::issueToken(const AppCredentials& app, const std::string& body) {
    return answerOutsideTransaction([&] { return _accountService.issueToken(app, body, _clockMs()); });
}

void Backend::withPlayers(const std::function<void(PlayerStore&)>& work) {
    transact([&] { work(_players); });
}

void Backend::addSamplePlayers(PasswordCost passwordCost) {
    for (const SamplePlayer& sample : _catalogues.samplePlayers) {
        _players.save(makeSamplePlayer(sample, _clockMs(), _catalogues));
        if (!sample.account.empty()) {
            // The account comes before the credential because its new id, as text, is what the
            // credential holds.
            const int id = _accounts.add(sample.account, sample.email, hashPassword(sample.password, passwordCost));
            _players.setCredential(sample.user.getId(), Credential::AccountId, std::to_string(id));
        }
    }
}

void Backend::transact(const std::function<void()>& work) {
    const std::lock_guard lock(_mutex);
    // Declared after the lock, so it is gone before the mutex is released. If `work` throws, the
    // commit is skipped.
    Transaction transaction(_database);
    work();
    transaction.commit();
}

}  // namespace server

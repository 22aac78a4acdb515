#pragma once

#include <memory>
#include <string>

#include "model/RecordsFwd.h"
#include "net/login/Credentials.h"

class RGame;
class RSceneWelcomePage;
class RemoterServers;

/// The welcome scene's ways into the game. Each sends its requests, answers their statuses with one of the scene's
/// panels or with the notice box, and ends in the main hub.
class Login : public std::enable_shared_from_this<Login> {
public:
    static std::shared_ptr<Login> create(RGame* game);
    explicit Login(RGame* game);

    static std::string getDeviceID();

    // By device.
    void quickLogin() { loginWithDeviceID(); }
    void registerDevice(const std::string& nickname);

    // By account.
    void tolmekLogin(const std::string& account, const std::string& password, const std::string& kind);
    /// Logs in with the new account as well.
    void tolmekRegister(const std::string& account, const std::string& password, const std::string& email);
    /// Makes the game user of an account that has just logged in and has none.
    void loginWithTokenAndNick(const std::string& nickname);
    /// False, and nothing is sent, when no token is saved.
    bool quickLoginWithTolmekToken();
    void saveTolmekToken() const;

    void turnToMainScene();
    void turnToScene() { turnToMainScene(); }
    void registerDevicePanelShow();

    /// Takes the account token from the JSON of a `model::UserInfo`. Throws a record::Exception when it is unreadable.
    void setTolmekToken(const std::string& responseData);
    /// Always empty: the user travels from the reply to `RGame::setUserInfo`, not through this class.
    static model::UserInfo createUserFromResponseData(const std::string& responseData);

private:
    void loginWithDeviceID();
    void loginWithNewToken();
    /// Null while another scene is current.
    RSceneWelcomePage* welcomePage() const;
    void showText(const std::string& text) const;
    void showAccountStatus(int status) const;

    RGame& _game;
    RemoterServers& _servers;
    TokenFile _tokenFile;
};

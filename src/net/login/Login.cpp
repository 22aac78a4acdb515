/*
 * Sends the login requests through the shared RemoterServers and picks the next step in a callback
 * that gets the status. An account login takes two requests: the password first, then the token
 * that `_servers` holds by that time. A saved token goes straight to the second request.
 * Successful paths meet in turnToMainScene, and failures of an account login end in the notice
 * box.
 */
#include "net/login/Login.h"

#include "base/Log.h"
#include "core/RGame.h"
#include "net/client/RemoterServers.h"
#include "net/json/RecordUtil.h"
#include "scenes/flow/ForeverUICom.h"
#include "scenes/start/welcome/RSceneWelcomePage.h"

using engine::whileAlive;

std::shared_ptr<Login> Login::create(RGame* game) {
    return std::make_shared<Login>(game);
}

// The game is dereferenced at once, so it must not be null, and it must outlive this object
// together with its servers because only references are kept.
Login::Login(RGame* game) : _game(*game), _servers(*game->getRemoteServers()), _tokenFile(game->getDocumentDir()) {}

std::string Login::getDeviceID() {
    std::string code = thisDeviceCode();
    // One asterisk is logged per character, so the line gives away the length alone.
    base::log("DeviceID : %s.", std::string(code.size(), '*').c_str());
    return code;
}

void Login::loginWithDeviceID() {
    // The callback captures a bare `this`, which keeps nothing alive; that is why it is handed
    // over through whileAlive, here and in the other requests.
    const auto react = [this](int status) {
        if (status == kStatusOk) {
            turnToMainScene();
        } else if (status == kStatusDeviceNotRegistered) {
            registerDevicePanelShow();
        }
        // Any other answer leaves the login choice as it was, to be tapped again.
    };
    _servers.loginWithDeviceCode(getDeviceID(), whileAlive(this, react));
}

void Login::registerDevice(const std::string& nickname) {
    _servers.registWithDeviceCode(getDeviceID(), nickname, whileAlive(this, [this](int) { turnToMainScene(); }));
}

void Login::tolmekLogin(const std::string& account, const std::string& password, const std::string& kind) {
    const auto react = [this](int status) {
        // The player may have left the welcome scene before the answer came. Without this check a
        // second request would start and could pull him into the main scene.
        if (welcomePage() == nullptr) {
            return;
        }
        if (status == kStatusOk) {
            loginWithNewToken();
        } else {
            showAccountStatus(status);
        }
    };
    _servers.tolmekLogin(account, password, kind, whileAlive(this, react));
}

void Login::loginWithNewToken() {
    const auto react = [this](int status) {
        if (status == kStatusOk) {
            // Saved only after the server has accepted the token. When a nickname is still
            // required, loginWithTokenAndNick does the saving instead.
            saveTolmekToken();
            turnToMainScene();
        } else if (status != kStatusNicknameRequired) {
            showAccountStatus(status);
        } else if (RSceneWelcomePage* page = welcomePage()) {
            page->InputNickNamePanelShow();
        }
    };
    _servers.tolmekLoginWithToken(_servers.getTolmekToken(), whileAlive(this, react));
}

void Login::tolmekRegister(const std::string& account, const std::string& password, const std::string& email) {
    // Account and password are captured by value, since the caller's strings may be gone when the
    // answer arrives.
    const auto react = [this, account, password](int status) {
        if (status == kStatusOk) {
            tolmekLogin(account, password, "tolmek");
        } else {
            showAccountStatus(status);
        }
    };
    _servers.tolmekRegister(account, password, email, whileAlive(this, react));
}

void Login::loginWithTokenAndNick(const std::string& nickname) {
    const auto enter = [this](int) {
        saveTolmekToken();
        turnToMainScene();
    };
    _servers.loginWithTokenAndNick(nickname, _servers.getTolmekToken(), whileAlive(this, enter));
}

bool Login::quickLoginWithTolmekToken() {
    const std::optional<std::string> token = _tokenFile.read();
    if (!token) {
        return false;
    }
    const auto react = [this](int status) {
        if (status == kStatusOk) {
            turnToMainScene();
            return;
        }
        // The login panel never opens while a token is saved. A garbled reply says nothing about the token, though.
        if (status != kStatusBadReply) {
            _tokenFile.remove();
        }
        showAccountStatus(status);
    };
    _servers.tolmekLoginWithToken(*token, whileAlive(this, react));
    // True means only that the request is on its way; its outcome arrives in the callback.
    return true;
}

void Login::saveTolmekToken() const {
    _tokenFile.write(_servers.getTolmekToken());
}

void Login::turnToMainScene() {
    if (RSceneWelcomePage* page = welcomePage()) {
        page->hideAllPopUp();
    }
    _game.turnToScene(RScene::EScene_Main);
}

void Login::registerDevicePanelShow() {
    if (RSceneWelcomePage* page = welcomePage()) {
        page->RegisterDevicePanelShow();
    }
}

void Login::setTolmekToken(const std::string& responseData) {
    // The text is parsed before the setter is called, so a throw leaves the earlier token in
    // place.
    _servers.setTolmekToken(RecordUtil::fromJSON<model::UserInfo>(responseData).getToken());
}

model::UserInfo Login::createUserFromResponseData(const std::string& /*responseData*/) {
    return {};
}

RSceneWelcomePage* Login::welcomePage() const {
    // Looked up afresh for each use, because a page pointer kept across a request could dangle
    // after a change of scene.
    return dynamic_cast<RSceneWelcomePage*>(_game.getCurrentScene());
}

void Login::showText(const std::string& text) const {
    _game.getForeverUICom()->getNoticeMB()->show(text, {});
}

void Login::showAccountStatus(int status) const {
    showText(_servers.getTolmekServerErrorCodeMsg(status));
}

/*
 * Registers players and logs them in: each method fills a JSON template with escaped values and
 * posts it without a token. A password login at the account service yields just a token, kept in
 * _tolmekToken, while the token and device requests yield a user who becomes the game's user. The
 * handlers book the answer first and the caller's callback comes after them. A login answered with
 * kStatusOk but lacking a token throws UnreadableReply before anything is booked.
 */
#include "base/Json.h"
#include "core/RGame.h"
#include "model/UserRecords.h"
#include "net/client/GameServerUrl.h"
#include "net/client/RemoterServers.h"
#include "net/client/ServerTransport.h"
#include "net/login/Credentials.h"

using namespace GameServerUrl;

namespace {

// The templates put each value between quotes, so its special characters must be escaped: left as
// it is, the password a"b would end its JSON string after the a and spoil the body.
Filling escaped(std::string_view name, const std::string& text) {
    return {name, base::escapeJson(text)};
}

ServerRequest loginRequest(std::string_view path, std::string body) {
    return ServerRequest::post(path).withBody(std::move(body)).withoutToken();
}

/// Without a token of its own, the login would go on with that of the previous account.
model::UserInfo readLogin(const ServerReply& reply) {
    // An empty body gives no record at all, which counts here the same as a record with an empty
    // token.
    std::optional<model::UserInfo> info = reply.read<model::UserInfo>();
    if (!info || info->getToken().empty()) {
        throw UnreadableReply("the login has no token");
    }
    return std::move(*info);
}

// The status is checked here because the handler also runs for refusals under passingEveryStatus,
// and those carry no user to read. Both checks on the record come before setUserInfo, so an
// incomplete answer leaves the current user in place. The game is held by reference and must
// outlive the request.
ReplyHandler takingOverUser(RGame& game) {
    return [&game](const ServerReply& reply) {
        if (reply.status != kStatusOk) {
            return;
        }
        const model::UserInfo info = readLogin(reply);
        if (!info.hasUser()) {
            throw UnreadableReply("the login has no user");
        }
        game.setUserInfo(info);
    };
}

}  // namespace

void RemoterServers::tolmekRegister(const std::string& account, const std::string& password, const std::string& email,
                                    StatusCallback done) {
    const std::string body =
        fillPlaceholders(R"({"account" : "$strAccount", "password" :"$strPass", "email" :"$eMail"})",
                         {escaped("$strAccount", account), escaped("$strPass", password), escaped("$eMail", email)});
    // The path stays empty, as EAccountUrl_Register selects the address. Refusals reach `done`
    // too, so the caller has to look at the status.
    _transport->sendRequest(loginRequest({}, body).toAccountService(EAccountUrl_Register).passingEveryStatus(), {},
                            std::move(done));
}

void RemoterServers::tolmekLogin(const std::string& account, const std::string& password, const std::string& /*kind*/,
                                 StatusCallback done) {
    const std::string body = fillPlaceholders(R"({"account" : "$strAccount", "password" :"$strPass"})",
                                              {escaped("$strAccount", account), escaped("$strPass", password)});
    // Keeps the token alone; the game's user does not change until a later login brings a whole
    // user record.
    const auto keepToken = [this](const ServerReply& reply) {
        if (reply.status == kStatusOk) {
            _tolmekToken = readLogin(reply).getToken();
        }
    };
    _transport->sendRequest(loginRequest({}, body).toAccountService(EAccountUrl_Token).passingEveryStatus(), keepToken,
                            std::move(done));
}

void RemoterServers::tolmekLoginWithToken(const std::string& token, StatusCallback done) {
    const std::string body = fillPlaceholders(R"({"accessToken":"$token","deviceCode":"$device"})",
                                              {escaped("$token", token), escaped("$device", thisDeviceCode())});
    _transport->sendRequest(loginRequest(URL_TOLMEK_LOGIN, body).passingEveryStatus(), takingOverUser(_game),
                            std::move(done));
}

void RemoterServers::loginWithTokenAndNick(const std::string& nickname, const std::string& token, StatusCallback done) {
    const std::string body = fillPlaceholders(R"({"accessToken" : "$token", "nickname" : "$nickname"})",
                                              {escaped("$token", token), escaped("$nickname", nickname)});
    // On a refusal `done` is not called: the token file is removed, so that its token is not used
    // again, and the error is shown here.
    const auto finish = [this, done = std::move(done)](int status) {
        if (status == kStatusOk) {
            callIfSet(done, status);
            return;
        }
        TokenFile(_game.getDocumentDir()).remove();
        showGameServerErrorCode(status, {});
    };
    _transport->sendRequest(loginRequest(URL_TOLMEK_REGIST, body).passingEveryStatus(), takingOverUser(_game), finish);
}

void RemoterServers::loginWithDeviceCode(const std::string& deviceCode, StatusCallback done) {
    const std::string body = fillPlaceholders(R"({"deviceCode" : "$device"})", {escaped("$device", deviceCode)});
    _transport->sendRequest(loginRequest(URL_DEVICE_LOGIN, body).passingEveryStatus(), takingOverUser(_game),
                            std::move(done));
}

void RemoterServers::registWithDeviceCode(const std::string& deviceCode, const std::string& nickname,
                                          StatusCallback done) {
    const std::string body = fillPlaceholders(R"({"deviceCode" : "$device", "nickname" : "$nickname"})",
                                              {escaped("$device", deviceCode), escaped("$nickname", nickname)});
    // Refusals are not passed on here, so `done` runs for kStatusOk alone.
    _transport->sendRequest(loginRequest(URL_DEVICE_REGIST, body), takingOverUser(_game), std::move(done));
}

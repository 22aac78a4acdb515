#include "WireClient.h"

#include <httplib.h>

#include "base/DeploymentSettings.h"
#include "base/Files.h"
#include "core/util/codec/Xxtea.h"
#include "support/LocalServer.h"

std::string setting(const std::string& name) {
    static const base::DeploymentSettings settings(
        base::readFile(support::appContentFolder() + "Config/deployment.conf").value());
    return settings.get(name);
}

WireReply WireClient::plain(const std::string& request, const std::string& body) const {
    httplib::Request message;
    message.method = request.substr(0, request.find(' '));
    message.path = request.substr(request.find(' ') + 1);
    message.body = body;
    message.set_header("Content-Type", "application/json");
    message.set_header("token", token);
    if (!requestId.empty()) {
        message.set_header("RGAME-REQUEST-ID", requestId);
    }
    httplib::Client client(address);
    client.set_tcp_nodelay(true);
    const auto response = client.send(message);
    if (!response) {
        return {};
    }
    WireReply reply{.httpCode = response->status, .body = response->body};
    const char* header = message.path.starts_with("/account") ? "TOLMEK_STATUS" : "RGAME-STATUS";
    if (response->has_header(header)) {
        reply.status = static_cast<server::Status>(std::stoi(response->get_header_value(header)));
    }
    return reply;
}

WireReply WireClient::game(const std::string& request, const std::string& body) const {
    const std::string key = setting("body_key");
    WireReply reply = plain(std::string(request).insert(request.find(' ') + 1, "/game") + "?osId=0&version=1",
                            body.empty() ? "" : xxtea::encrypt(body, key));
    if (!reply.body.empty()) {
        reply.body = xxtea::decrypt(reply.body, key).value();
    }
    return reply;
}

model::User WireClient::logInWith(const std::string& request, const std::string& body) {
    const WireReply reply = game(request, body);
    server::require(reply.status == server::Status::Ok, reply.status);
    const auto info = reply.as<model::UserInfo>();
    token = info.getToken();
    return info.getUser();
}

model::User WireClient::registerDevice(const std::string& name) {
    return logInWith("POST /user/device/register",
                     R"({"deviceCode" : "phone-of-)" + name + R"(", "nickname" : ")" + name + R"("})");
}

model::User WireClient::logInDevice(const std::string& name) {
    return logInWith("POST /user/device/login", R"({"deviceCode" : "phone-of-)" + name + R"("})");
}

WireReply WireClient::askForAccessToken(const std::string& account, const std::string& password) const {
    return plain("POST /account/oauth/token?app_key=" + setting("app_key") + "&app_secret=" + setting("app_secret"),
                 R"({"account" : ")" + account + R"(", "password" :")" + password + R"("})");
}

model::User WireClient::logInSample() {
    const auto access = askForAccessToken(support::kSampleAccount, support::kSamplePassword).as<model::UserInfo>();
    return logInWith("POST /user/tolmek/login", R"({"accessToken":")" + access.getToken() + R"(","deviceCode":"x"})");
}

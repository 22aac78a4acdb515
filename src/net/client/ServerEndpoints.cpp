/*
 * Takes the servers' bases from a configuration file and the app's credentials from the deployment
 * settings, and builds URLs from them. The bases are read once, in the constructor, while the
 * client version is read from its file at each call of `withClientQuery`. That function needs the
 * URL with its own query already in place, because it looks for one before it adds more.
 */
#include "net/client/ServerEndpoints.h"

#include <stdexcept>

#include "base/DeploymentSettings.h"
#include "base/Json.h"
#include "core/text/Placeholders.h"
#include "engine/files/FileUtils.h"

namespace {

constexpr const char* kLocationFile = "Config/HttpLocation.json";
constexpr const char* kVersionFile = "Config/version.json";
constexpr std::string_view kSecretParameter = "&app_secret=";
constexpr int kTargetPlatform = 0;

}  // namespace

std::optional<std::string> clientVersion() {
    const auto& files = engine::FileUtils::getInstance();
    if (!files.fileExists(kVersionFile)) {
        return std::nullopt;
    }
    const base::JsonDocument document(files.readText(kVersionFile));
    const base::Json version = document.root()["version"];
    return version.isString() ? std::optional(version.asString()) : std::nullopt;
}

ServerEndpoints::ServerEndpoints(const base::DeploymentSettings& settings)
    : _appKey(settings.get("app_key")),
      _appSecret(settings.get("app_secret")),
      _refererDomain(settings.get("referer_domain")),
      _refererHost(settings.get("referer_host")) {
    const base::JsonDocument document(engine::FileUtils::getInstance().readText(kLocationFile));
    try {
        _gameServer = document.root().requireString("logical");
        _resourceServer = document.root().requireString("file");
        _resourceVersion = document.root().requireString("file_version");
        _accountService = document.root().requireString("account");
    } catch (const base::JsonError& error) {
        throw std::runtime_error(std::string(kLocationFile) + " is missing or incomplete: " + error.what());
    }
}

// The slashes are added here: base "S", version "12" and file "a.zip" give "S/12/a.zip". A game
// server path is appended as it is and brings its own slash.
std::string ServerEndpoints::getResourceServerUrl(const std::string& fileName) const {
    return _resourceServer + '/' + _resourceVersion + '/' + fileName;
}

std::string ServerEndpoints::getAccountServiceUrl(EAccountUrl which) const {
    switch (which) {
        case EAccountUrl_Register:
            return _accountService + "/register";
        case EAccountUrl_Token:
            return _accountService + "/oauth/token?app_key=" + _appKey + std::string(kSecretParameter) + _appSecret;
    }
    return _accountService;
}

bool ServerEndpoints::isGameServerUrl(const std::string& url) const {
    // Every string starts with the empty string, so without the first test an empty base would
    // make each URL count as the game server's.
    return !_gameServer.empty() && url.starts_with(_gameServer);
}

bool ServerEndpoints::isInProductDomain(const std::string& url) const {
    return url.find(_refererDomain) != std::string::npos;
}

std::string withClientQuery(const std::string& url) {
    // A URL without a query gets "?osId=0&version=...". The token URL already has its "?", so
    // there the same text starts with "&".
    const char* query = url.find('?') == std::string::npos ? "?osId=$TARGET_PLATFORM&version=$CLIENT_VERSION"
                                                           : "&osId=$TARGET_PLATFORM&version=$CLIENT_VERSION";
    return url + fillPlaceholders(query, {{"$TARGET_PLATFORM", kTargetPlatform},
                                          {"$CLIENT_VERSION", clientVersion().value_or("$CLIENT_VERSION")}});
}

std::string withSecretMasked(std::string url) {
    const std::size_t parameter = url.find(kSecretParameter);
    if (parameter != std::string::npos) {
        const std::size_t start = parameter + kSecretParameter.size();
        // Only the value is replaced: "&app_secret=abc&osId=0" becomes "&app_secret=***&osId=0".
        // When no "&" follows, `find` gives npos, the count becomes huge, and `replace` cuts it
        // off at the end of the string.
        url.replace(start, url.find('&', start) - start, "***");
    }
    return url;
}

#pragma once

#include <optional>
#include <string>

namespace base {
class DeploymentSettings;
}

enum EAccountUrl : int {
    EAccountUrl_Register = 0,
    EAccountUrl_Token = 1,
};

/// Where the three servers are, and the forms of their URLs.
class ServerEndpoints {
public:
    /// Throws a std::runtime_error when "Config/HttpLocation.json" is missing or incomplete.
    explicit ServerEndpoints(const base::DeploymentSettings& settings);

    std::string getGameServerUrl(const std::string& path) const { return _gameServer + path; }
    /// The token URL carries the app's credentials. Any other value than the two gives the service's base.
    std::string getAccountServiceUrl(EAccountUrl which) const;
    std::string getResourceServerUrl(const std::string& fileName) const;

    /// Only these URLs have enciphered bodies.
    bool isGameServerUrl(const std::string& url) const;
    bool isInProductDomain(const std::string& url) const;
    std::string refererLine() const { return "Referer:" + _refererHost; }

private:
    std::string _gameServer;
    std::string _resourceServer;
    std::string _resourceVersion;
    std::string _accountService;
    std::string _appKey;
    std::string _appSecret;
    std::string _refererDomain;
    std::string _refererHost;
};

/// Read anew each time; none without a usable version file.
std::optional<std::string> clientVersion();

/// Adds the platform and the client version. Without a version its placeholder is sent, for the server to judge.
std::string withClientQuery(const std::string& url);

/// The URL as it may be logged.
std::string withSecretMasked(std::string url);

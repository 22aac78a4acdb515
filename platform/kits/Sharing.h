#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kits {

struct ShareCredentials {
    std::string appId;
    std::string secret;
};

/// What the sharing services need to know of the game. The key and the credentials are never written anywhere.
struct ShareSetup {
    std::string appKey;
    ShareCredentials chatApp;
    ShareCredentials messengerApp;
    std::string targetLink;
    /// The services to offer, by number, in the order shown.
    std::vector<int> platforms;
};

/// Shares a text and a picture, then reports whether that worked.
void share(const ShareSetup& setup, const std::string& text, const std::string& picturePath,
           const std::function<void(bool succeeded)>& completion);

}  // namespace kits

#pragma once

#include <string>

#include "model/Records.h"
#include "net/json/RecordUtil.h"
#include "server/Status.h"

struct WireReply {
    /// -1 when the connection broke.
    int httpCode = -1;
    server::Status status = server::Status::ServerFault;
    /// Deciphered.
    std::string body;

    template <typename Value>
    Value as() const {
        return RecordUtil::fromJSON<Value>(body);
    }
};

/// A value of the packed deployment settings.
std::string setting(const std::string& name);

/// Speaks the protocol over real HTTP, without any of the game's client.
struct WireClient {
    /// `request` is a method and a path below the game base, as in "GET /musics".
    WireReply game(const std::string& request, const std::string& body = "") const;
    /// The same with a path from the root, and without the cipher.
    WireReply plain(const std::string& request, const std::string& body = "") const;

    /// Each keeps the token and returns the reply's record. They throw when they are refused.
    model::User registerDevice(const std::string& name = "Robin");
    model::User logInDevice(const std::string& name = "Robin");
    model::User logInSample();
    model::User logInWith(const std::string& request, const std::string& body);

    WireReply askForAccessToken(const std::string& account, const std::string& password) const;

    std::string address;
    std::string token;
    /// Sent along when it is not empty, as the game does with a request that changes something.
    std::string requestId;
};

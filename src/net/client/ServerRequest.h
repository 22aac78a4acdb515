#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/text/Placeholders.h"
#include "net/client/Callbacks.h"
#include "net/client/ServerEndpoints.h"

/// How a request reports a status other than kStatusOk.
enum EErrorMode : int {
    /// The reply handler gets it.
    EErrorMode_PassToCallback = 0,
    EErrorMode_NoticeBox = 1,
    /// The hint box and then the notice box. An HTTP failure opens only the hint box, and offers no retry.
    EErrorMode_HintBox = 2,
};

/// What an operation asks for. As made, a request goes to the game server with the player's token, shows the busy
/// overlay and reports a refusal in the notice box. A POST or a PUT changes what the server holds, so it is applied
/// once however often it is sent.
struct ServerRequest {
    enum class Method { Get, Post, Put };
    enum class Service { Game, Account };

    static ServerRequest get(std::string_view path, std::initializer_list<Filling> fillings = {}) {
        return {Method::Get, fillPlaceholders(path, fillings)};
    }
    static ServerRequest post(std::string_view path, std::initializer_list<Filling> fillings = {}) {
        return {Method::Post, fillPlaceholders(path, fillings)};
    }
    static ServerRequest put(std::string_view path, std::initializer_list<Filling> fillings = {}) {
        return {Method::Put, fillPlaceholders(path, fillings)};
    }

    ServerRequest withBody(std::string text) && { return std::move(*this).with(&ServerRequest::body, std::move(text)); }
    /// The account service's URL takes the place of the path.
    ServerRequest toAccountService(EAccountUrl url) && {
        return std::move(*this).with(&ServerRequest::service, Service::Account).with(&ServerRequest::accountUrl, url);
    }
    ServerRequest withoutToken() && { return std::move(*this).with(&ServerRequest::needToken, false); }
    ServerRequest withoutOverlay() && { return std::move(*this).with(&ServerRequest::busy, false); }
    ServerRequest passingEveryStatus() && {
        return std::move(*this).with(&ServerRequest::errorMode, EErrorMode_PassToCallback);
    }
    /// For what the game asks by itself, while the player is doing something else.
    ServerRequest inBackground() && {
        return std::move(*this).withoutOverlay().with(&ServerRequest::errorMode, EErrorMode_HintBox);
    }
    ServerRequest onFailure(FailureCallback callback) && {
        return std::move(*this).with(&ServerRequest::failed, std::move(callback));
    }
    /// For a GET that changes what the server holds.
    ServerRequest changingBooks() && { return std::move(*this).with(&ServerRequest::changesBooks, true); }

    Method method;
    std::string path;
    Service service = Service::Game;
    EAccountUrl accountUrl = EAccountUrl_Register;
    std::string body;
    bool needToken = true;
    /// The request then carries an id, and the game server answers each retry of it with its first reply.
    bool changesBooks = method != Method::Get;
    bool busy = true;
    EErrorMode errorMode = EErrorMode_NoticeBox;
    FailureCallback failed;

private:
    ServerRequest(Method kind, std::string filledPath) : method(kind), path(std::move(filledPath)) {}

    template <class Value>
    ServerRequest with(Value ServerRequest::*member, Value value) && {
        this->*member = std::move(value);
        return std::move(*this);
    }
};

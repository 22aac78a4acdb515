#pragma once

#include <optional>

#include "server/requests/Routes.h"

namespace server {

struct GameRequest {
    std::string method;
    /// Below the game base.
    std::string path;
    std::string token;
    /// Made by the client once for a request that changes something, and sent again with each retry of it. Empty
    /// when the client sent none: the request is then applied each time it arrives.
    std::string requestId;
    /// As it arrived: enciphered, or empty.
    std::string body;
};

/// The game server: finds a request's handler, checks the token and applies the body cipher both ways.
class GameService {
public:
    GameService(const Catalogues& catalogues, PlayerStore& players, AccountStore& accounts, Draws& draws,
                std::string bodyKey);

    /// Nothing when no request has that method and path. Must run inside a transaction, which the caller rolls back
    /// when this throws.
    std::optional<Reply> answer(const GameRequest& request, std::int64_t nowMs);

private:
    std::optional<Reply> answerPlainly(const GameRequest& request, std::int64_t nowMs);
    Reply run(const Route& route, const GameRequest& request, Call call);
    Reply runAs(int userId, const Route& route, Call& call);

    const Catalogues& _catalogues;
    PlayerStore& _players;
    AccountStore& _accounts;
    Draws& _draws;
    std::string _bodyKey;
    std::vector<Route> _routes;
};

}  // namespace server

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/json/RecordUtil.h"
#include "server/Draws.h"
#include "server/Player.h"
#include "server/Status.h"
#include "server/catalogue/Catalogues.h"
#include "server/storage/AccountStore.h"
#include "server/storage/PlayerStore.h"

namespace server {

/// One request to the game server, inside its transaction.
struct Call {
    const Catalogues& catalogues;
    PlayerStore& players;
    AccountStore& accounts;
    Draws& draws;
    std::int64_t nowMs = 0;
    std::string path;
    /// The numbers that stand for the "#" of the route's pattern.
    std::vector<int> numbers;
    /// Deciphered.
    std::string body;
    /// The holder of the token, on routes that need one. He is saved after the handler has returned.
    Player player;
};

struct Route {
    std::string_view method;
    /// A path below the game base, in which "#" stands for a whole number.
    std::string_view pattern;
    Reply (*handler)(Call&);
    bool needsToken = true;
    /// The handler answers with a `model::UserInfo` without a token, which `withNewSession` adds to each reply.
    bool startsSession = false;
    /// On a route that starts a session: the player whom the request's credential leads to now, or nothing. It refuses
    /// the request as the handler would when the credential no longer holds. A kept reply is given again only while
    /// the credential leads to its player.
    std::optional<int> (*holderOf)(Call&) = nullptr;
};

std::vector<Route> loginRoutes();
/// Gives the player of a login's reply a new token, which replaces his last one once it is used. A kept reply holds
/// none, so that a login sent again gets a token that is nowhere in the data.
Reply withNewSession(PlayerStore& players, Reply login, std::int64_t nowMs);
std::vector<Route> playRoutes();
std::vector<Route> progressRoutes();
std::vector<Route> shopRoutes();
std::vector<Route> itemRoutes();
std::vector<Route> socialRoutes();

template <typename Value>
Reply replyWith(const Value& value) {
    return {RecordUtil::toJSON(value)};
}

}  // namespace server

#include "server/GameService.h"

#include <charconv>

#include "core/util/codec/Xxtea.h"
#include "server/Secrets.h"
#include "server/rules/Calendar.h"

namespace server {
namespace {

/// The numbers of the path when it fits the pattern.
std::optional<std::vector<int>> matchPath(std::string_view pattern, std::string_view path) {
    std::vector<int> numbers;
    for (const char expected : pattern) {
        if (expected == '#') {
            const auto [end, error] = std::from_chars(path.data(), path.data() + path.size(), numbers.emplace_back());
            if (error != std::errc()) {
                return std::nullopt;
            }
            path.remove_prefix(static_cast<std::size_t>(end - path.data()));
        } else if (path.starts_with(expected)) {
            path.remove_prefix(1);
        } else {
            return std::nullopt;
        }
    }
    return path.empty() ? std::optional(numbers) : std::nullopt;
}

/// A retry sends the same id with the same request. Before a login the body names the player, so another player's
/// request never has the same key.
std::string requestKeyOf(const GameRequest& request, const Call& call) {
    return digestOf(request.requestId + "\n" + request.method + " " + request.path + "\n" + call.body);
}

/// Whether the credential of a login sent again still leads to the player of its kept reply, as it did when the
/// reply was given: an access token that was dropped or has expired since is refused as it would be the first time.
bool leadsToItsPlayer(const Route& route, Call& call, const Reply& kept) {
    const std::optional<int> holder = route.holderOf(call);
    return holder && *holder == RecordUtil::fromJSON<model::UserInfo>(kept.body).getUser().getId();
}

}  // namespace

GameService::GameService(const Catalogues& catalogues, PlayerStore& players, AccountStore& accounts, Draws& draws,
                         std::string bodyKey)
    : _catalogues(catalogues), _players(players), _accounts(accounts), _draws(draws), _bodyKey(std::move(bodyKey)) {
    for (const auto& group :
         {loginRoutes(), playRoutes(), progressRoutes(), shopRoutes(), itemRoutes(), socialRoutes()}) {
        _routes.insert(_routes.end(), group.begin(), group.end());
    }
}

std::optional<Reply> GameService::answer(const GameRequest& request, std::int64_t nowMs) {
    auto reply = answerPlainly(request, nowMs);
    if (reply && !reply->body.empty()) {
        reply->body = xxtea::encrypt(reply->body, _bodyKey);
    }
    return reply;
}

std::optional<Reply> GameService::answerPlainly(const GameRequest& request, std::int64_t nowMs) {
    for (const PublishedCatalogue& catalogue : _catalogues.published) {
        if (catalogue.method == request.method && catalogue.path == request.path) {
            return Reply{catalogue.text};
        }
    }
    for (const Route& route : _routes) {
        const auto numbers = matchPath(route.pattern, request.path);
        if (numbers && route.method == request.method) {
            return run(route, request, Call{_catalogues, _players, _accounts, _draws, nowMs, request.path, *numbers});
        }
    }
    return std::nullopt;
}

Reply GameService::run(const Route& route, const GameRequest& request, Call call) {
    if (!request.body.empty()) {
        auto plain = xxtea::decrypt(request.body, _bodyKey);
        require(plain.has_value(), Status::UnreadableRequest);
        call.body = std::move(*plain);
    }
    int userId = 0;
    if (route.needsToken) {
        const auto holder = _players.useToken(request.token, call.nowMs);
        require(holder.has_value(), Status::NotLoggedIn);
        userId = *holder;
    }
    // A request that was refused changed nothing, so its retry is answered anew.
    const std::string key = request.requestId.empty() ? "" : requestKeyOf(request, call);
    std::optional<Reply> reply = key.empty() ? std::nullopt : _players.earlierReply(userId, key, call.nowMs);
    if (reply && route.holderOf != nullptr && !leadsToItsPlayer(route, call, *reply)) {
        reply.reset();
    }
    if (!reply) {
        reply = route.needsToken ? runAs(userId, route, call) : route.handler(call);
        if (!key.empty()) {
            _players.keepReply(userId, key, *reply, call.nowMs);
        }
    }
    return route.startsSession ? withNewSession(_players, std::move(*reply), call.nowMs) : std::move(*reply);
}

Reply GameService::runAs(int userId, const Route& route, Call& call) {
    call.player = _players.load(userId);
    recoverStamina(call.player, call.nowMs);
    Reply reply = route.handler(call);
    _players.save(call.player);
    return reply;
}

}  // namespace server

/*
 * Logs players in and registers new ones, by device code or by account token. Each handler turns
 * the body into a credential and ends in `startSession`, which updates the player, saves him and
 * replies with his user record. That reply has no token yet: `withNewSession` makes one, stores it
 * for the player and writes it into the reply, so it needs the reply of a login that succeeded.
 */
#include <algorithm>

#include "base/Json.h"
#include "server/Secrets.h"
#include "server/requests/Routes.h"
#include "server/rules/Calendar.h"
#include "server/rules/ChartRecords.h"
#include "server/rules/NewPlayers.h"

namespace server {
namespace {

constexpr std::size_t kMaxNicknameBytes = 30;

std::string textMember(const Call& call, std::string_view name) {
    const base::JsonDocument body(call.body);
    return body.root().requireString(name);
}

std::string deviceCodeOf(const Call& call) {
    std::string code = textMember(call, "deviceCode");
    require(!code.empty(), Status::UnreadableRequest);
    return code;
}

// The id becomes text because credentials of both kinds are looked up as strings.
std::string accountIdOf(const Call& call) {
    const auto accountId = call.accounts.findByToken(textMember(call, "accessToken"), call.nowMs);
    require(accountId.has_value(), Status::AccountTokenRefused);
    return std::to_string(*accountId);
}

// The limit counts bytes, so ten UTF-8 characters of three bytes each fill it. A name that is
// empty or all blanks fails. The lambda takes an unsigned char because bytes of non-ASCII letters
// can be negative as plain `char` and would then count as control characters.
bool isGoodNickname(const std::string& nickname) {
    return nickname.size() <= kMaxNicknameBytes && nickname.find_first_not_of(' ') != std::string::npos &&
           std::none_of(nickname.begin(), nickname.end(), [](unsigned char byte) { return byte < ' '; });
}

// Works on its own copy of the player, so `save` has to come after the last change.
Reply startSession(Call& call, Player player) {
    recoverStamina(player, call.nowMs);
    forgetTrials(player);
    player.drawnProp = 0;
    const Reply reply = replyWith(model::UserInfo().setUser(bookLogin(player, call.nowMs, call.catalogues)));
    call.players.save(player);
    return reply;
}

// `whenUnknown` keeps two cases apart: a device that is not known, and a good account that has no
// player yet.
Reply logIn(Call& call, Credential kind, const std::string& credential, Status whenUnknown) {
    const auto userId = call.players.findByCredential(kind, credential);
    require(userId.has_value(), whenUnknown);
    return startSession(call, call.players.load(*userId));
}

// The user starts as a copy of the catalogue's new player and gets his own id and nickname. The
// credential is stored only once the nickname has passed.
Reply registerPlayer(Call& call, Credential kind, const std::string& credential) {
    require(!call.players.findByCredential(kind, credential), Status::AlreadyRegistered);
    model::User user = call.catalogues.newPlayer;
    user.setId(call.players.unusedId()).setNickname(textMember(call, "nickname"));
    require(isGoodNickname(user.getNickname()), Status::BadNickname);
    call.players.setCredential(user.getId(), kind, credential);
    return startSession(call, makePlayer(user, call.nowMs, call.catalogues));
}

Reply logInDevice(Call& call) {
    return logIn(call, Credential::DeviceCode, deviceCodeOf(call), Status::UnknownDevice);
}

Reply registerDevice(Call& call) {
    return registerPlayer(call, Credential::DeviceCode, deviceCodeOf(call));
}

Reply logInAccount(Call& call) {
    return logIn(call, Credential::AccountId, accountIdOf(call), Status::NoGameUser);
}

Reply registerAccount(Call& call) {
    return registerPlayer(call, Credential::AccountId, accountIdOf(call));
}

// Only looks the player up. The result is empty for a new device, as is normal before a
// registration.
std::optional<int> deviceHolder(Call& call) {
    return call.players.findByCredential(Credential::DeviceCode, deviceCodeOf(call));
}

std::optional<int> accountHolder(Call& call) {
    return call.players.findByCredential(Credential::AccountId, accountIdOf(call));
}

}  // namespace

std::vector<Route> loginRoutes() {
    return {
        {"POST", "/user/device/login", logInDevice, false, true, deviceHolder},
        {"POST", "/user/device/register", registerDevice, false, true, deviceHolder},
        {"POST", "/user/tolmek/login", logInAccount, false, true, accountHolder},
        {"POST", "/user/tolmek/register", registerAccount, false, true, accountHolder},
    };
}

/// The new token replaces the last one, once it is used: two clients of one player would book past each other.
Reply withNewSession(PlayerStore& players, Reply login, std::int64_t nowMs) {
    // The body is already JSON text, so it is read back, given the token and written again. The
    // status stays as it was.
    auto info = RecordUtil::fromJSON<model::UserInfo>(login.body);
    info.setToken(makeToken());
    players.startSession(info.getUser().getId(), info.getToken(), nowMs);
    login.body = RecordUtil::toJSON(info);
    return login;
}

}  // namespace server

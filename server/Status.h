#pragma once

#include <stdexcept>
#include <string>

namespace server {

/// The values of the status headers. Config/game_error_code.json and Config/tolmek_error_code.json hold their texts.
enum class Status {
    Ok = 0,

    NotLoggedIn = 100001,
    UnreadableRequest = 100002,
    UnknownId = 100003,
    NotEnoughGold = 100004,
    NotEnoughBrokenChart = 100005,
    NotEnoughStamina = 100006,
    /// An answer rather than a refusal: it closes the run.
    RunFailed = 100007,
    NotEnoughPieces = 100008,
    NotOwned = 100009,
    AlreadyOwned = 100010,
    AlreadyClaimed = 100011,
    NothingToClaim = 100012,
    Locked = 100013,
    NoPlayBegun = 100014,
    NotForSale = 100015,
    NoMonthCard = 100016,
    FullyUpgraded = 100017,
    ServerFault = 100099,

    AccountTokenRefused = 110001,
    UnknownDevice = 110002,
    NoGameUser = 110003,
    AlreadyRegistered = 110004,
    BadNickname = 110005,

    UnknownPlayer = 120001,
    OwnId = 120002,
    NotFriends = 120003,
    AlreadyGiven = 120004,

    UnknownApp = 200001,
    BadAccountData = 200002,
    AccountTaken = 200003,
    EmailTaken = 200004,
    WrongPassword = 200005,
};

struct Reply {
    std::string body;
    Status status = Status::Ok;
};

/// Ends a request with a status and undoes whatever it had changed.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(Status status)
        : std::runtime_error("refused with status " + std::to_string(static_cast<int>(status))), _status(status) {}

    Status status() const { return _status; }

private:
    Status _status;
};

/// Ends a request that the server has no room for now. It is answered with HTTP 503, which the game shows as "The
/// server is busy", so that the player can try again.
class Busy : public std::runtime_error {
public:
    explicit Busy(const std::string& what) : std::runtime_error(what) {}
};

inline void require(bool condition, Status otherwise) {
    if (!condition) {
        throw Refusal(otherwise);
    }
}

}  // namespace server

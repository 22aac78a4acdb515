#include "server/Secrets.h"

#include <sodium.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "core/util/codec/Hex.h"
#include "server/Status.h"

namespace server {
namespace {

/// Each hash or check takes 64 MB at the interactive cost, so the number at once bounds what a flood of logins takes.
constexpr std::ptrdiff_t kMostPasswordsAtOnce = 2;
/// A few checks' time, and far less than the game waits for an answer.
constexpr auto kMostWaitForTurn = std::chrono::seconds(3);

class Turns {
public:
    bool take() {
        std::unique_lock lock(_mutex);
        if (!_isFree.wait_for(lock, kMostWaitForTurn, [this] { return _freeCount > 0; })) {
            return false;
        }
        --_freeCount;
        return true;
    }

    void giveBack() {
        {
            const std::lock_guard lock(_mutex);
            ++_freeCount;
        }
        _isFree.notify_one();
    }

private:
    std::mutex _mutex;
    std::condition_variable _isFree;
    std::ptrdiff_t _freeCount = kMostPasswordsAtOnce;
};

Turns& turns() {
    static Turns all;
    return all;
}

}  // namespace

PasswordTurn::PasswordTurn() {
    if (!turns().take()) {
        throw Busy("no turn at password work came free");
    }
}

PasswordTurn::~PasswordTurn() {
    turns().giveBack();
}

void startCryptography() {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium does not start");
    }
}

std::string hashPassword(std::string_view password, PasswordCost cost) {
    const bool isLeast = cost == PasswordCost::Least;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const PasswordTurn turn;
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          isLeast ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          isLeast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("not enough memory to hash a password");
    }
    return hash.data();
}

bool passwordMatches(const std::string& hash, std::string_view password) {
    const PasswordTurn turn;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string makeToken() {
    std::array<unsigned char, 24> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes.data(), bytes.size());
}

std::string digestOf(std::string_view text) {
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return toHex(digest.data(), digest.size());
}

bool secretsMatch(std::string_view first, std::string_view second) {
    const std::string digest = digestOf(first);
    return sodium_memcmp(digest.data(), digestOf(second).data(), digest.size()) == 0;
}

std::uint64_t unpredictableSeed() {
    startCryptography();
    std::uint64_t seed = 0;
    randombytes_buf(&seed, sizeof seed);
    return seed;
}

}  // namespace server

#include "server/Secrets.h"

#include <sodium.h>

#include <array>
#include <semaphore>
#include <stdexcept>

#include "core/util/codec/Hex.h"

namespace server {
namespace {

/// Each hash or check takes 64 MB at the interactive cost, so the number at once bounds what a flood of logins takes.
constexpr std::ptrdiff_t kMostPasswordsAtOnce = 2;

/// Holds one of the turns at password work for its scope.
class PasswordTurn {
public:
    PasswordTurn() { turns().acquire(); }
    ~PasswordTurn() { turns().release(); }
    PasswordTurn(const PasswordTurn&) = delete;
    PasswordTurn& operator=(const PasswordTurn&) = delete;

private:
    static std::counting_semaphore<kMostPasswordsAtOnce>& turns() {
        static std::counting_semaphore<kMostPasswordsAtOnce> all(kMostPasswordsAtOnce);
        return all;
    }
};

}  // namespace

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

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace server {

/// `Least` is for servers whose data is thrown away, where a start should take no time.
enum class PasswordCost { Interactive, Least };

/// Must have run before anything else here. Starts the processes that do the password work, one for each turn, so it
/// is best run before the server's own threads start.
void startCryptography();

std::string hashPassword(std::string_view password, PasswordCost cost);
bool passwordMatches(const std::string& hash, std::string_view password);

/// Holds one of the few turns at password work for its scope, as `hashPassword` and `passwordMatches` do. Throws `Busy`
/// when none comes free within a few seconds, so that a flood of logins parks no thread for long.
class PasswordTurn {
public:
    PasswordTurn();
    ~PasswordTurn();
    PasswordTurn(const PasswordTurn&) = delete;
    PasswordTurn& operator=(const PasswordTurn&) = delete;

private:
    friend std::string hashPassword(std::string_view password, PasswordCost cost);
    friend bool passwordMatches(const std::string& hash, std::string_view password);

    std::size_t _turn = 0;
};

std::string makeToken();

/// What is stored in place of a token or a device code, so that the database holds nothing to log in with.
std::string digestOf(std::string_view text);

/// Takes the same time wherever the two differ.
bool secretsMatch(std::string_view first, std::string_view second);

/// Unpredictable, for a generator that must not be foreseen.
std::uint64_t unpredictableSeed();

}  // namespace server

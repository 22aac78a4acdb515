#include "server/Secrets.h"

#include <sodium.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/util/codec/Hex.h"
#include "server/Status.h"

namespace server {
namespace {

/// Each hash or check takes 64 MB at the interactive cost, so the number at once bounds what a flood of logins takes.
constexpr std::size_t kMostPasswordsAtOnce = 2;
/// A few checks' time, and far less than the game waits for an answer.
constexpr auto kMostWaitForTurn = std::chrono::seconds(3);

enum class Work : char { HashInteractive = 'i', HashLeast = 'l', Check = 'c' };

/// Moves all `size` bytes with `step`, a send or a receive that may move fewer at a time; false once the other end
/// has gone.
template <typename Byte, typename Step>
bool moveAll(Byte* bytes, std::size_t size, const Step& step) {
    while (size > 0) {
        const ssize_t moved = step(bytes, size);
        if (moved < 0 && errno == EINTR) {
            continue;
        }
        if (moved <= 0) {
            return false;
        }
        bytes += moved;
        size -= static_cast<std::size_t>(moved);
    }
    return true;
}

bool sendAll(int socket, const void* bytes, std::size_t size) {
    return moveAll(static_cast<const char*>(bytes), size,
                   [socket](const char* next, std::size_t left) { return send(socket, next, left, MSG_NOSIGNAL); });
}

bool receiveAll(int socket, void* bytes, std::size_t size) {
    return moveAll(static_cast<char*>(bytes), size,
                   [socket](char* next, std::size_t left) { return recv(socket, next, left, 0); });
}

bool sendText(int socket, std::string_view text) {
    const std::uint64_t size = text.size();
    return sendAll(socket, &size, sizeof size) && sendAll(socket, text.data(), text.size());
}

bool receiveText(int socket, std::string& text) {
    std::uint64_t size = 0;
    if (!receiveAll(socket, &size, sizeof size)) {
        return false;
    }
    text.resize(size);
    return receiveAll(socket, text.data(), text.size());
}

/// The child's whole life: one piece of work after another, until the server goes.
[[noreturn]] void doPasswordWork(int socket) {
    Work work{};
    std::string first;
    std::string second;
    while (receiveAll(socket, &work, sizeof work) && receiveText(socket, first) && receiveText(socket, second)) {
        bool isDone = false;
        std::string answer;
        if (work == Work::Check) {
            isDone = crypto_pwhash_str_verify(first.c_str(), second.data(), second.size()) == 0;
        } else {
            const bool isLeast = work == Work::HashLeast;
            std::array<char, crypto_pwhash_STRBYTES> hash{};
            isDone = crypto_pwhash_str(hash.data(), first.data(), first.size(),
                                       isLeast ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       isLeast ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
            answer = hash.data();
        }
        sodium_memzero(first.data(), first.size());
        sodium_memzero(second.data(), second.size());
        if (!sendAll(socket, &isDone, sizeof isDone) || !sendText(socket, answer)) {
            break;
        }
    }
    _exit(0);
}

/// A child process that does password work for one turn. Argon2 maps and fills its memory anew for each hash and each
/// check, and in the server's own process that holds the address space's lock for tens of milliseconds: every request
/// thread that maps memory meanwhile, for a new arena, a thread's stack or a large buffer, would wait for it.
class Worker {
public:
    Worker() = default;
    ~Worker() { stop(); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Whether the work was done, and what it gave. A child that has ended is replaced, and the work given to the new
    /// one; throws when that one cannot be reached either.
    std::pair<bool, std::string> ask(Work work, std::string_view first, std::string_view second) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (_socket < 0) {
                start();
            }
            bool isDone = false;
            std::string answer;
            if (sendAll(_socket, &work, sizeof work) && sendText(_socket, first) && sendText(_socket, second) &&
                receiveAll(_socket, &isDone, sizeof isDone) && receiveText(_socket, answer)) {
                return {isDone, std::move(answer)};
            }
            stop();
        }
        throw std::runtime_error("the password work's process ended");
    }

    void start() {
        std::array<int, 2> ends{};
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
            throw std::runtime_error("cannot make a socket for password work");
        }
        const pid_t child = fork();
        if (child == 0) {
            // Only its own end stays open, so that the server's going is seen as the end of its socket.
            if (ends[1] != 3) {
                dup2(ends[1], 3);
            }
            close_range(4, ~0U, 0);
            for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
                std::signal(signal, SIG_IGN);
            }
            prctl(PR_SET_NAME, "passwords");
            doPasswordWork(3);
        }
        close(ends[1]);
        if (child < 0) {
            close(ends[0]);
            throw std::runtime_error("cannot start the password work's process");
        }
        _id = child;
        _socket = ends[0];
    }

private:
    void stop() {
        if (_socket < 0) {
            return;
        }
        close(_socket);
        _socket = -1;
        waitpid(_id, nullptr, 0);
    }

    pid_t _id = -1;
    int _socket = -1;
};

class Turns {
public:
    Turns() : _workers(kMostPasswordsAtOnce) {
        // The children use what it picks.
        if (sodium_init() < 0) {
            throw std::runtime_error("libsodium does not start");
        }
        for (std::size_t turn = 0; turn < _workers.size(); ++turn) {
            _workers[turn].start();
            _free.push_back(turn);
        }
    }

    std::optional<std::size_t> take() {
        std::unique_lock lock(_mutex);
        if (!_isFree.wait_for(lock, kMostWaitForTurn, [this] { return !_free.empty(); })) {
            return std::nullopt;
        }
        const std::size_t turn = _free.back();
        _free.pop_back();
        return turn;
    }

    void giveBack(std::size_t turn) {
        {
            const std::lock_guard lock(_mutex);
            _free.push_back(turn);
        }
        _isFree.notify_one();
    }

    /// Only the holder of the turn calls it.
    Worker& workerOf(std::size_t turn) { return _workers[turn]; }

private:
    std::vector<Worker> _workers;
    std::mutex _mutex;
    std::condition_variable _isFree;
    std::vector<std::size_t> _free;
};

Turns& turns() {
    static Turns all;
    return all;
}

}  // namespace

PasswordTurn::PasswordTurn() {
    const std::optional<std::size_t> turn = turns().take();
    if (!turn) {
        throw Busy("no turn at password work came free");
    }
    _turn = *turn;
}

PasswordTurn::~PasswordTurn() {
    turns().giveBack(_turn);
}

void startCryptography() {
    turns();
}

std::string hashPassword(std::string_view password, PasswordCost cost) {
    const PasswordTurn turn;
    auto [isDone, hash] = turns()
                              .workerOf(turn._turn)
                              .ask(cost == PasswordCost::Least ? Work::HashLeast : Work::HashInteractive, password, {});
    if (!isDone) {
        throw std::runtime_error("not enough memory to hash a password");
    }
    return std::move(hash);
}

bool passwordMatches(const std::string& hash, std::string_view password) {
    const PasswordTurn turn;
    return turns().workerOf(turn._turn).ask(Work::Check, hash, password).first;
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

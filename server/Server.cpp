#include "server/Server.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

#include "base/Files.h"
#include "server/Backend.h"
#include "server/HttpServer.h"
#include "server/Status.h"

namespace server {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kGameStatusHeader = "RGAME-STATUS";
constexpr const char* kAccountStatusHeader = "TOLMEK_STATUS";
constexpr const char* kRequestIdHeader = "RGAME-REQUEST-ID";
/// The library compresses none of this type, so a reply's length is that of its bytes.
constexpr const char* kBytesType = "application/octet-stream";
constexpr int kPart = 206;
constexpr int kNotFound = 404;
constexpr int kNoSuchPart = 416;
constexpr int kTooLarge = 413;
/// Inflated, when the body came compressed.
constexpr std::size_t kMaxBodyBytes = std::size_t{64} * 1024;
/// What a download reply reads of its file at a time.
constexpr std::size_t kFilePieceBytes = std::size_t{64} * 1024;
constexpr int kServerFault = 500;
/// The game shows "The server is busy" for this.
constexpr int kBusy = 503;
/// The library matches paths with expressions that recurse once a character.
constexpr std::size_t kMaxPathBytes = 300;

/// Reads the body itself, because the library would read a chunked or compressed one whole, whatever its size.
httplib::Server::HandlerWithContentReader withBoundedBody(httplib::Server::Handler handler) {
    return [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response,
                                          const httplib::ContentReader& readBody) {
        httplib::Request whole = request;
        bool isTooLarge = false;
        const bool isRead = readBody([&](const char* bytes, std::size_t size) {
            isTooLarge = size > kMaxBodyBytes - whole.body.size();
            if (!isTooLarge) {
                whole.body.append(bytes, size);
            }
            return !isTooLarge;
        });
        if (isRead) {
            handler(whole, response);
        } else if (isTooLarge) {
            response.status = kTooLarge;
        }
    };
}

void send(httplib::Response& response, const char* statusHeader, const Reply& reply) {
    response.set_header(statusHeader, std::to_string(static_cast<int>(reply.status)));
    response.set_content(reply.body, kBytesType);
}

void routeGame(httplib::Server& http, Backend& backend) {
    const auto answer = [&backend](const httplib::Request& request, httplib::Response& response) {
        if (const auto reply =
                backend.answerGame({request.method, request.matches[1], request.get_header_value("token"),
                                    request.get_header_value(kRequestIdHeader), request.body})) {
            send(response, kGameStatusHeader, *reply);
        } else {
            response.status = kNotFound;
        }
    };
    const std::string pattern = std::string(kGameBase) + "(/.*)";
    http.Get(pattern, answer).Post(pattern, withBoundedBody(answer)).Put(pattern, withBoundedBody(answer));
}

void routeAccounts(httplib::Server& http, Backend& backend) {
    const std::string base = kAccountBase;
    http.Post(base + "/register",
              withBoundedBody([&backend](const httplib::Request& request, httplib::Response& response) {
                  send(response, kAccountStatusHeader, backend.registerAccount(request.body));
              }));
    http.Post(base + "/oauth/token",
              withBoundedBody([&backend](const httplib::Request& request, httplib::Response& response) {
                  const AppCredentials app{request.get_param_value("app_key"), request.get_param_value("app_secret")};
                  send(response, kAccountStatusHeader, backend.issueToken(app, request.body));
              }));
}

/// A file of the resource server, read a piece at a time as its reply goes out, so that no reply holds all of it.
class ServedFile {
public:
    /// Nothing when there is no regular file there.
    static std::shared_ptr<ServedFile> open(const std::string& path) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            if (descriptor >= 0) {
                close(descriptor);
            }
            return nullptr;
        }
        return std::shared_ptr<ServedFile>(new ServedFile(descriptor, static_cast<std::size_t>(status.st_size)));
    }

    ~ServedFile() { close(_descriptor); }
    ServedFile(const ServedFile&) = delete;
    ServedFile& operator=(const ServedFile&) = delete;

    std::size_t size() const { return _size; }

    /// Sends the next piece of the part that the reply still lacks.
    bool sendPiece(std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        _piece.resize(kFilePieceBytes);
        const ssize_t count =
            pread(_descriptor, _piece.data(), std::min(length, _piece.size()), static_cast<off_t>(offset));
        return count > 0 && sink.write(_piece.data(), static_cast<std::size_t>(count));
    }

private:
    ServedFile(int descriptor, std::size_t size) : _descriptor(descriptor), _size(size) {}

    int _descriptor;
    std::size_t _size;
    std::string _piece;
};

/// What a download's range header asks of a file of so many bytes, as HTTP has it. Several ranges, or a header that is
/// not understood, are answered with the whole file, which HTTP allows.
struct AskedPart {
    enum class Kind { whole, part, none };
    Kind kind = Kind::whole;
    std::size_t first = 0;
    std::size_t length = 0;
};

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view()
                                           : text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

/// A number past what a size can be reads as the largest size.
std::optional<std::size_t> sizeIn(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::size_t value = 0;
    for (const char digit : digits) {
        if (std::isdigit(static_cast<unsigned char>(digit)) == 0) {
            return std::nullopt;
        }
        const auto more = static_cast<std::size_t>(digit - '0');
        value = value > (std::numeric_limits<std::size_t>::max() - more) / 10 ? std::numeric_limits<std::size_t>::max()
                                                                              : value * 10 + more;
    }
    return value;
}

AskedPart askedPart(std::string_view asked, std::size_t size) {
    constexpr std::string_view kUnit = "bytes=";
    asked = trimmed(asked);
    if (asked.size() < kUnit.size() || !std::equal(kUnit.begin(), kUnit.end(), asked.begin(), [](char one, char other) {
            return one == std::tolower(static_cast<unsigned char>(other));
        })) {
        return {};
    }
    const std::string_view range = trimmed(asked.substr(kUnit.size()));
    const std::size_t dash = range.find('-');
    if (range.find(',') != std::string_view::npos || dash == std::string_view::npos) {
        return {};
    }
    const std::string_view firstText = trimmed(range.substr(0, dash));
    const std::string_view lastText = trimmed(range.substr(dash + 1));
    if (firstText.empty()) {
        const std::optional<std::size_t> suffix = sizeIn(lastText);
        if (!suffix) {
            return {};
        }
        if (*suffix == 0 || size == 0) {
            return {.kind = AskedPart::Kind::none};
        }
        const std::size_t length = std::min(*suffix, size);
        return {.kind = AskedPart::Kind::part, .first = size - length, .length = length};
    }
    const std::optional<std::size_t> first = sizeIn(firstText);
    const std::optional<std::size_t> last =
        lastText.empty() ? std::numeric_limits<std::size_t>::max() : sizeIn(lastText);
    if (!first || !last || *last < *first) {
        return {};
    }
    if (*first >= size) {
        return {.kind = AskedPart::Kind::none};
    }
    return {.kind = AskedPart::Kind::part, .first = *first, .length = std::min(*last, size - 1) - *first + 1};
}

/// Registered after every route. The library would read the body of a request that no route takes whole, inflating
/// it when it comes compressed, before it answers; so such a body is read as the routes read theirs, at most the
/// body's limit of it, and answered as not found.
void routeTheRest(httplib::Server& http) {
    const auto notFound =
        withBoundedBody([](const httplib::Request&, httplib::Response& response) { response.status = kNotFound; });
    const std::string any = ".*";
    http.Post(any, notFound).Put(any, notFound).Patch(any, notFound).Delete(any, notFound);
}

/// Files have bare names, so the catalogues' folder is out of reach. There is one version, whatever the path calls it.
void routeFiles(httplib::Server& http, const std::string& folder) {
    http.Get(std::string(kFileBase).append("/[^/]+/([^/]+)"),
             [folder](const httplib::Request& request, httplib::Response& response) {
                 const auto path = base::joinInside(folder, request.matches[1].str());
                 if (const std::shared_ptr<ServedFile> file = path ? ServedFile::open(*path) : nullptr) {
                     const std::size_t size = file->size();
                     const AskedPart part = askedPart(request.get_header_value(HttpServer::kAskedRange), size);
                     if (part.kind == AskedPart::Kind::none) {
                         response.status = kNoSuchPart;
                         response.set_header("Content-Range", "bytes */" + std::to_string(size));
                         return;
                     }
                     const bool isPart = part.kind == AskedPart::Kind::part;
                     if (isPart) {
                         response.status = kPart;
                         response.set_header("Content-Range", "bytes " + std::to_string(part.first) + "-" +
                                                                  std::to_string(part.first + part.length - 1) + "/" +
                                                                  std::to_string(size));
                     }
                     response.set_content_provider(
                         isPart ? part.length : size, kBytesType,
                         [file, first = part.first](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                             return file->sendPiece(first + offset, length, sink);
                         });
                 } else {
                     response.status = kNotFound;
                 }
             });
}

void configure(httplib::Server& http) {
    http.set_tcp_nodelay(true).set_payload_max_length(kMaxBodyBytes);
    // The library's default would let a second server share the port.
    http.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    // The library reads the body of the one method that no route can take whole, whatever its size.
    http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.path.size() <= kMaxPathBytes && request.method != "PRI") {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        response.status = kNotFound;
        return httplib::Server::HandlerResponse::Handled;
    });
    // The library's own answer to an exception would tell the client what it says.
    http.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr error) {
        try {
            std::rethrow_exception(std::move(error));
        } catch (const Busy&) {
            response.status = kBusy;
        } catch (...) {
            response.status = kServerFault;
        }
    });
}

int bindPort(HttpServer& http, int wanted) {
    const int port = wanted == 0 ? http.bind_to_any_port(kHost) : wanted;
    if (port <= 0 || (wanted != 0 && !http.bind_to_port(kHost, port))) {
        throw std::runtime_error("cannot listen on port " + std::to_string(wanted));
    }
    http.widenBacklog();
    return port;
}

}  // namespace

struct Server::Parts {
    explicit Parts(const Options& options) : backend(options) {}

    Backend backend;
    HttpServer http;
    int port = 0;
    std::atomic<bool> hasEnded = false;
    std::thread listener;
};

Server::Server(Options options) : _parts(std::make_unique<Parts>(options)) {
    HttpServer& http = _parts->http;
    configure(http);
    routeGame(http, _parts->backend);
    routeAccounts(http, _parts->backend);
    routeFiles(http, options.contentFolder);
    routeTheRest(http);
    _parts->port = bindPort(http, options.port);
    _parts->listener = std::thread([parts = _parts.get()] {
        parts->http.listen_after_bind();
        parts->hasEnded = true;
    });
    // A stop that came before this point would be ignored.
    while (!http.is_running() && !_parts->hasEnded) {
        std::this_thread::yield();
    }
}

Server::~Server() {
    _parts->http.stop();
    _parts->listener.join();
}

int Server::port() const {
    return _parts->port;
}

std::string Server::address() const {
    return std::string("http://").append(kHost).append(":").append(std::to_string(port()));
}

std::optional<int> Server::findUserId(const std::string& nickname) const {
    std::optional<int> id;
    _parts->backend.withPlayers([&](const PlayerStore& players) {
        for (const model::User& candidate : players.allUsers()) {
            if (candidate.getNickname() == nickname) {
                id = candidate.getId();
            }
        }
    });
    return id;
}

model::User Server::user(int userId) const {
    return player(userId).user;
}

void Server::changeUser(int userId, const std::function<void(model::User&)>& change) {
    changePlayer(userId, [&](Player& player) { change(player.user); });
}

Player Server::player(int userId) const {
    Player stored;
    _parts->backend.withPlayers([&](const PlayerStore& players) { stored = players.load(userId); });
    return stored;
}

void Server::changePlayer(int userId, const std::function<void(Player&)>& change) {
    _parts->backend.withPlayers([&](PlayerStore& players) {
        Player player = players.load(userId);
        change(player);
        players.save(player);
    });
}

}  // namespace server

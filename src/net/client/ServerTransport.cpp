/*
 * Carries requests to the servers and brings each reply either to its handler or to the player as
 * an error. `sendRequest` has `buildRequest` make the URL, the enciphered body and the headers,
 * and `transmit` sends the result. The reply enters `dispatch`, which checks the login, the HTTP
 * code and the status header in that order, and only then deciphers the body and calls the
 * handler. Downloads share `transmit` and the HTTP error path but skip `dispatch`. A built request
 * is kept whole, so a retry goes straight back to `transmit`.
 */
#include "net/client/ServerTransport.h"

#include <algorithm>
#include <iomanip>
#include <random>
#include <sstream>

#include "base/DeploymentSettings.h"
#include "base/Log.h"
#include "core/RGame.h"
#include "engine/http/HttpClient.h"
#include "net/client/ErrorBoxes.h"
#include "scenes/flow/ForeverUICom.h"

using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

constexpr int kHttpOk = 200;
/// The cipher text of an empty body: its length word alone.
constexpr std::size_t kEmptyCipherBytes = 4;

HttpMethod httpMethodOf(ServerRequest::Method method) {
    if (method == ServerRequest::Method::Get) {
        return HttpMethod::Get;
    }
    return method == ServerRequest::Method::Post ? HttpMethod::Post : HttpMethod::Put;
}

// Every URL logged here goes through this function, because the account service's token URL
// contains the app secret.
std::string loggedUrl(const HttpRequest& http) {
    return withSecretMasked(http.url);
}

void logFinish(const HttpRequest& http) {
    base::log("finish %s method %d", loggedUrl(http).c_str(), static_cast<int>(http.method));
}

std::string tokenLine(const RGame& game) {
    return "token:" + game._userInfo.getToken();
}

// Compares the token the request was built with to the user's present one. Once the token has
// changed, no header line matches.
bool wasSentBy(const HttpRequest& http, const RGame& game) {
    return std::find(http.headers.begin(), http.headers.end(), tokenLine(game)) != http.headers.end();
}

/// Random, so that no two requests of a player share one, whichever device or start of the game sent them.
std::string makeRequestId() {
    // Static, so the generator is seeded once and later ids continue its sequence. Two draws from
    // the device fill the upper and the lower half of the 64-bit seed.
    static std::mt19937_64 random{(std::uint64_t{std::random_device{}()} << 32U) ^ std::random_device{}()};
    constexpr int kWords = 2;
    constexpr int kDigitsOfAWord = 16;
    std::ostringstream id;
    id << std::hex << std::setfill('0');
    for (int word = 0; word < kWords; ++word) {
        // `setw` holds for one output only and is set anew for each word, while `hex` and the fill
        // stay. A word of 0xff is written as 00000000000000ff, so an id always has 32 digits.
        id << std::setw(kDigitsOfAWord) << random();
    }
    return id.str();
}

StatusCallback asBoxCallback(FailureCallback failed) {
    return [failed = std::move(failed)](int) { callIfSet(failed); };
}

}  // namespace

ServerTransport::ServerTransport(RGame& game)
    : _game(game), _endpoints(game.getDeploymentSettings()), _boxes(std::make_shared<ErrorBoxes>(game)) {
    // Checked at construction, so a missing key stops the start instead of spoiling the first
    // request that has a body.
    const std::string bodyKey = game.getDeploymentSettings().get("body_key");
    if (bodyKey.empty()) {
        throw std::runtime_error("the deployment setting body_key is missing");
    }
    _bodyCipher->setXXTeaKey(bodyKey);
}

ServerTransport::ErrorTexts ServerTransport::initErrorCodeInfo() {
    return {.game{"Config/game_error_code.json", "statusCode"},
            .account{"Config/tolmek_error_code.json", "tolmekCode"},
            .http{"Config/http_error_code.json", "httpCode"}};
}

void ServerTransport::sendRequest(ServerRequest request, ReplyHandler handler) {
    const bool busy = request.busy;
    transmit(buildRequest(std::move(request), std::move(handler)), busy);
}

void ServerTransport::sendRequest(ServerRequest request, ReplyHandler book, StatusCallback done) {
    // `book` runs before `done`, so `done` sees the stores already changed. If `book` throws
    // `UnreadableReply`, `done` is skipped and `dispatch` handles the failure. With
    // `EErrorMode_PassToCallback`, `book` is also called for a refusal and must look at the status
    // itself.
    sendRequest(std::move(request), [book = std::move(book), done = std::move(done)](const ServerReply& reply) {
        callIfSet(book, reply);
        callIfSet(done, reply.status);
    });
}

void ServerTransport::sendRequest(ServerRequest request, ReplyHandler book, StatusDataCallback<std::string> done) {
    sendRequest(std::move(request), [book = std::move(book), done = std::move(done)](const ServerReply& reply) {
        callIfSet(book, reply);
        callIfSet(done, reply.status, reply.body);
    });
}

void ServerTransport::download(const std::string& fileName, DownloadCallback done, ProgressCallback progress,
                               FailureCallback failed) {
    const auto http = std::make_shared<HttpRequest>();
    http->url = _endpoints.getResourceServerUrl(fileName);
    http->method = HttpMethod::Download;
    http->headers = {_endpoints.refererLine()};
    http->onProgress = std::move(progress);
    http->onResponse =
        engine::whileAlive(this, [this, done = std::move(done), failed = std::move(failed)](HttpResponse& response) {
            logFinish(*response.request);
            // The HTTP code alone decides here: no status header is read and nothing is
            // deciphered.
            if (response.code == kHttpOk) {
                callIfSet(done, kStatusOk, std::move(response.body));
            } else {
                hanldeHttpError(response, false, EErrorMode_NoticeBox, failed);
            }
        });
    transmit(http, false);
}

ServerTransport::SentRequest ServerTransport::buildRequest(ServerRequest request, ReplyHandler handler) {
    const auto http = std::make_shared<HttpRequest>();
    // The URL comes first, because both `encript` and `buildHeaders` decide by it what to do.
    http->url = withClientQuery(request.service == ServerRequest::Service::Game
                                    ? _endpoints.getGameServerUrl(request.path)
                                    : _endpoints.getAccountServiceUrl(request.accountUrl));
    http->method = httpMethodOf(request.method);
    http->body = std::move(request.body);
    encript(*http);
    buildHeaders(*http, request.needToken);
    // Made once here: a retry sends this very request again, with the same id.
    if (request.changesBooks && request.service == ServerRequest::Service::Game) {
        http->headers.push_back("RGAME-REQUEST-ID:" + makeRequestId());
    }
    // `request` is moved into the callback, so everything above must have read it by now. Its body
    // has already gone to `http`, and the kept copy serves only for its settings. The callback
    // stays with the request, so the reply to a retry takes the same way.
    http->onResponse = engine::whileAlive(this, [this, request = std::move(request), handler = std::move(handler)](
                                                    HttpResponse& response) { dispatch(response, request, handler); });
    return http;
}

// Assigns a new list, so headers that are added before this call are lost. The request id is
// therefore appended after it.
void ServerTransport::buildHeaders(HttpRequest& http, bool needToken) const {
    http.headers = {"Content-Type:application/json"};
    if (_endpoints.isInProductDomain(http.url)) {
        http.headers.push_back(_endpoints.refererLine());
    }
    if (needToken) {
        http.headers.push_back(tokenLine(_game));
    }
}

void ServerTransport::encript(HttpRequest& http) const {
    if (_endpoints.isGameServerUrl(http.url) && !http.body.empty()) {
        http.body = _bodyCipher->encryptData(http.body);
    }
}

void ServerTransport::decrypt(HttpResponse& response) const {
    if (!_endpoints.isGameServerUrl(response.request->url)) {
        return;
    }
    // Has to be worked out before the body is moved away below. The cipher's result is empty both
    // for an empty text and for a failure: 4 bytes that decode to nothing are a valid empty reply,
    // 20 bytes that do so are unreadable.
    const bool sentEmpty = response.body.empty() || response.body.size() == kEmptyCipherBytes;
    response.body = _bodyCipher->decodeData(std::move(response.body));
    if (response.body.empty() && !sentEmpty) {
        throw UnreadableReply("the body cannot be deciphered");
    }
}

// The overlay shown here is taken away in `dispatch`, so `busy` has to equal the request's own
// flag. A retry passes through here too and shows it again.
void ServerTransport::transmit(const SentRequest& http, bool busy) {
    if (busy) {
        _game.getForeverUICom()->showCommunicatingAnim();
    }
    engine::HttpClient::getInstance().send(http);
    base::log("send %s method %d", loggedUrl(*http).c_str(), static_cast<int>(http->method));
}

void ServerTransport::dispatch(HttpResponse& response, const ServerRequest& request, const ReplyHandler& handler) {
    const HttpRequest& http = *response.request;
    logFinish(http);
    // Done before the first return below, so that a dropped or failed reply does not leave the
    // overlay on the screen.
    if (request.busy) {
        _game.getForeverUICom()->removeCommunicatingAnim();
    }
    // A poll can be sent while the next login is on its way. Its answer is about the previous player.
    if (request.needToken && !wasSentBy(http, _game)) {
        base::log("%s was sent for an earlier login; its reply is dropped", loggedUrl(http).c_str());
        return;
    }
    if (response.code != kHttpOk) {
        hanldeHttpError(response, request.busy, request.errorMode, request.failed);
        return;
    }

    const char* statusName = request.service == ServerRequest::Service::Game ? "RGAME-STATUS" : "TOLMEK_STATUS";
    const int status = getStatusCodeFromResponseHead(response.headers, statusName);
    // In the pass-through mode a refusal goes on to the handler with its deciphered body. In the
    // other modes the handler is not called.
    if (status != kStatusOk) {
        base::log("%s method %d has status %d", loggedUrl(http).c_str(), static_cast<int>(http.method), status);
        if (request.errorMode != EErrorMode_PassToCallback) {
            handleGameServerError(status, request, handler);
            return;
        }
    }
    try {
        decrypt(response);
        // The handler runs inside the `try`, so an `UnreadableReply` from `ServerReply::read` ends
        // up as `kStatusBadReply`, like a body that cannot be deciphered.
        handler({status, std::move(response.body)});
    } catch (const UnreadableReply& error) {
        base::log("%s has an unreadable reply: %s", loggedUrl(http).c_str(), error.what());
        handleGameServerError(kStatusBadReply, request, handler);
    }
}

void ServerTransport::handleGameServerError(int status, const ServerRequest& request, const ReplyHandler& handler) {
    if (request.errorMode == EErrorMode_PassToCallback) {
        // Reached after an unreadable reply. The handler may be running for the second time, now
        // with an empty body, from which `read` returns nothing instead of throwing again.
        handler({status, {}});
        return;
    }
    if (request.errorMode == EErrorMode_HintBox) {
        _boxes->showHint(gameStatusText(status));
    }
    _boxes->showNotice(gameStatusText(status), asBoxCallback(request.failed));
}

void ServerTransport::hanldeHttpError(const HttpResponse& response, bool busy, EErrorMode errorMode,
                                      const FailureCallback& failed) {
    const SentRequest& http = response.request;
    base::log("requst %s with %d has a http error %d", loggedUrl(*http).c_str(), static_cast<int>(http->method),
              response.code);
    const std::string text = httpCodeText(response.code);
    if (errorMode == EErrorMode_HintBox) {
        _boxes->showHint(text);
    } else if (response.code == HttpResponse::kNoReply) {
        // The retry sends the same object, with its first token and request id, so the game server
        // can recognise a change it has already applied. `failed` goes to the retry offer, and the
        // notice gets an empty callback: closing it must not report a failure while a retry is
        // still open.
        _boxes->offerRetry(engine::whileAlive(this, [this, http, busy] { transmit(http, busy); }), failed);
        _boxes->showNotice(text, {});
    } else {
        _boxes->showNotice(text, asBoxCallback(failed));
    }
}

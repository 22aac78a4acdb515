#pragma once

#include <memory>
#include <string>

#include "core/util/ResourcesXxTeaDecoder.h"
#include "net/client/ErrorCodeTable.h"
#include "net/client/ServerEndpoints.h"
#include "net/client/ServerReply.h"
#include "net/client/ServerRequest.h"

namespace engine {
struct HttpRequest;
struct HttpResponse;
}  // namespace engine
class ErrorBoxes;
class RGame;

/// What all operations of RemoterServers share: the query, the header lines, the body cipher, the busy overlay, the
/// status header and the reporting of failures. Replies that arrive after it has gone are dropped.
class ServerTransport : public std::enable_shared_from_this<ServerTransport> {
public:
    /// Throws a std::runtime_error when a configuration file or the body key is missing.
    explicit ServerTransport(RGame& game);

    const ServerEndpoints& endpoints() const { return _endpoints; }
    ErrorBoxes& boxes() const { return *_boxes; }

    /// The handler runs for a reply with status kStatusOk, or for every status under EErrorMode_PassToCallback.
    void sendRequest(ServerRequest request, ReplyHandler handler);
    /// Runs `book` as the handler and then hands the status to `done`. Both may be empty.
    void sendRequest(ServerRequest request, ReplyHandler book, StatusCallback done);
    /// The same, and `done` gets the reply's text too.
    void sendRequest(ServerRequest request, ReplyHandler book, StatusDataCallback<std::string> done);

    void download(const std::string& fileName, DownloadCallback done, ProgressCallback progress,
                  FailureCallback failed);

    std::string gameStatusText(int status) const { return _errorTexts.game.textOf(status, kStatusBadReply); }
    std::string accountStatusText(int status) const { return _errorTexts.account.textOf(status, kStatusBadReply); }
    std::string httpCodeText(int code) const { return _errorTexts.http.textOf(code); }

private:
    using SentRequest = std::shared_ptr<const engine::HttpRequest>;

    struct ErrorTexts {
        ErrorCodeTable game;
        ErrorCodeTable account;
        ErrorCodeTable http;
    };

    static ErrorTexts initErrorCodeInfo();

    SentRequest buildRequest(ServerRequest request, ReplyHandler handler);
    void buildHeaders(engine::HttpRequest& http, bool needToken) const;
    void encript(engine::HttpRequest& http) const;
    /// Throws UnreadableReply.
    void decrypt(engine::HttpResponse& response) const;
    void transmit(const SentRequest& http, bool busy);

    void dispatch(engine::HttpResponse& response, const ServerRequest& request, const ReplyHandler& handler);
    void handleGameServerError(int status, const ServerRequest& request, const ReplyHandler& handler);
    void hanldeHttpError(const engine::HttpResponse& response, bool busy, EErrorMode errorMode,
                         const FailureCallback& failed);

    RGame& _game;
    ServerEndpoints _endpoints;
    ErrorTexts _errorTexts = initErrorCodeInfo();
    engine::Ref<ResourcesXxTeaDecoder> _bodyCipher = ResourcesXxTeaDecoder::create();
    std::shared_ptr<ErrorBoxes> _boxes;
};

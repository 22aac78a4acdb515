/*
 * Builds the client object and forwards downloads and the texts of codes to the one
 * `ServerTransport` it holds. Each function that shows a code takes its text from the matching
 * getter and hands `closed` to the transport's notice box.
 */
#include "net/client/RemoterServers.h"

#include "core/util/FileWork.h"
#include "net/client/ErrorBoxes.h"
#include "net/client/ServerTransport.h"

// The operations on the game server and the account service are in requests/, one file for each group.

std::shared_ptr<RemoterServers> RemoterServers::create(RGame* game) {
    return std::make_shared<RemoterServers>(game);
}

// `game` is dereferenced at once, so it must not be null, and it has to outlive this object, which
// keeps a reference to it.
RemoterServers::RemoterServers(RGame* game)
    : _game(*game), _transport(std::make_shared<ServerTransport>(*game)), _keptFiles(std::make_unique<FileWork>()) {}

// Defined here, where `FileWork` is a complete type: the header only forward-declares it, and a
// `std::unique_ptr` cannot delete an incomplete type.
RemoterServers::~RemoterServers() = default;

void RemoterServers::download(const std::string& fileName, DownloadCallback done, ProgressCallback progress,
                              FailureCallback failed) {
    _transport->download(fileName, std::move(done), std::move(progress), std::move(failed));
}

std::string RemoterServers::getGameServerErrorCodeMsg(int status) const {
    return _transport->gameStatusText(status);
}

std::string RemoterServers::getTolmekServerErrorCodeMsg(int status) const {
    return _transport->accountStatusText(status);
}

std::string RemoterServers::getHttpResponseCodeMsg(int code) const {
    return _transport->httpCodeText(code);
}

void RemoterServers::showGameServerErrorCode(int status, StatusCallback closed) {
    _transport->boxes().showNotice(getGameServerErrorCodeMsg(status), std::move(closed));
}

void RemoterServers::showTolmekServerErrorCode(int status, StatusCallback closed) {
    _transport->boxes().showNotice(getTolmekServerErrorCodeMsg(status), std::move(closed));
}

void RemoterServers::showHttpResponseCode(int code, StatusCallback closed) {
    _transport->boxes().showNotice(getHttpResponseCodeMsg(code), std::move(closed));
}

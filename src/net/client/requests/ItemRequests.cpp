/*
 * Sends changes of equipment, head image and pieces to the server with the user's token. No
 * handler is given, so nothing in the local stores changes here: `done` runs once the server has
 * accepted, and it is there that the caller must bring its own data up to date.
 */
#include "core/util/StrTool.h"
#include "net/client/GameServerUrl.h"
#include "net/client/RemoterServers.h"
#include "net/client/ServerTransport.h"

using namespace GameServerUrl;

// The JSON is sent as given, so the caller must build it completely.
void RemoterServers::sendUserCurEquip(const std::string& bodyJson, StatusCallback done) {
    _transport->sendRequest(ServerRequest::put(URL_UPDATE_EQUIP).withBody(bodyJson), {}, std::move(done));
}

void RemoterServers::changeUserHeadImage(int headImageId, StatusCallback done) {
    _transport->sendRequest(ServerRequest::put(URL_UPDATE_HEADIMAGE, {{"$HeadImageID", headImageId}}), {},
                            std::move(done));
}

void RemoterServers::upgradeItemByPiece(int pieceId, bool oneKey, StatusCallback done) {
    _transport->sendRequest(
        ServerRequest::post(URL_UPGRAGE_HEADIMAGE, {{"$PieceId", pieceId}, {"$ifOneKey", StrTool::toString(oneKey)}}),
        {}, std::move(done));
}

void RemoterServers::unlockItemByPiece(int pieceId, int pieceType, StatusCallback done) {
    _transport->sendRequest(
        ServerRequest::post(URL_UNLOCK_ITEM_BY_PIECE, {{"$PieceId", pieceId}, {"$PieceType", pieceType}}), {},
        std::move(done));
}

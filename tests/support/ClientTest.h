#pragma once

#include <string>
#include <vector>

#include "net/client/RemoterServers.h"
#include "net/stores/GameCache.h"
#include "support/FaultyProxy.h"
#include "support/GameTest.h"
#include "support/Logins.h"

namespace support {

/// A test of the game whose requests all pass through a FaultyProxy.
class ClientTest : public GameTest {
protected:
    ClientTest() { assets().write("Config/HttpLocation.json", LocalServer::httpLocationJsonFor(proxy.address())); }

    RemoterServers& servers() const { return *game().getRemoteServers(); }
    GameCache& stores() const { return *game().getGameCache(); }

    /// Logs the sample player in by direct calls and stays on the start screen, which sends nothing by itself.
    void logInWithoutHub();
    /// Steps until no request is in flight, and no work on files awaits its frame.
    void awaitReplies();

    /// A completion that appends its status to `statuses`.
    auto noteStatus() {
        return [this](int status, const auto&... /*result*/) { statuses.push_back(status); };
    }
    /// The lines that the analytics and sharing kits have written since the last call.
    std::string takeKitEvents() const;

    FaultyProxy proxy{server().address()};
    std::vector<int> statuses;
};

}  // namespace support

#pragma once

#include <gmock/gmock.h>

#include "WireClient.h"
#include "base/Files.h"
#include "server/Lists.h"
#include "support/LocalServer.h"

using server::Status;

/// A server and a client, who is logged in by `asNewPlayer` or `asSamplePlayer`.
class ServerFixture : public testing::Test {
protected:
    model::User asNewPlayer() { return remember(client.registerDevice()); }
    model::User asSamplePlayer() { return remember(client.logInSample()); }

    model::User stored() const { return local.user(userId); }
    void change(const std::function<void(model::User&)>& edit) { local.changeUser(userId, edit); }

    /// Sends a request that must succeed.
    WireReply send(const std::string& request, const std::string& body = "") const {
        WireReply reply = client.game(request, body);
        EXPECT_EQ(reply.status, Status::Ok) << request;
        return reply;
    }

    /// An empty record when the player has none.
    model::SchemeScore chart(int id) const {
        const model::User user = stored();
        const auto* found = server::findBy(user.getUserSchemeRelations(), &model::SchemeScore::getSchemeId, id);
        return found != nullptr ? *found : model::SchemeScore();
    }

    /// The database file and its write-ahead log as they stand on the disk, while the server runs.
    std::string databaseBytes() const {
        const std::string path = local.dataFolder() + "sorvane.db";
        return base::readFile(path).value() + base::readFile(path + "-wal").value_or("");
    }

    static std::string songResult(int chartId, int honour, int score = 50000, float accuracy = 80,
                                  std::vector<int> props = {}) {
        return RecordUtil::toJSON(model::GameResult(chartId, score, accuracy, 2, honour, false, honour > 1, true,
                                                    {1, 2, 3, 4, 5, 6}, std::move(props)));
    }

    static std::string runResult(bool isAlive) {
        return std::string(R"({"hp" : 12.500000, "bHaveLife" : )") + (isAlive ? "true" : "false") +
               R"(, "multipleScore" : 900, "professionScore" : 88.000000, "evaluation" : 4, "honour" : )" +
               (isAlive ? "3" : "1") + R"(, "detail" : [1,2,3,4,5,6,7], "schemeResults" : [{ "schemeId" : 11}]})";
    }

    support::LocalServer local;
    WireClient client{local.address()};
    int userId = 0;

private:
    model::User remember(model::User user) {
        userId = user.getId();
        return user;
    }
};

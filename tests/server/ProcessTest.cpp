#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>

#include "ServerProcess.h"
#include "WireClient.h"
#include "base/Files.h"
#include "server/storage/Database.h"

namespace {

TEST(ServerProgram, AcknowledgedProgressSurvivesAKill) {
    const support::TemporaryFolder data;
    ServerProcess first(support::servedContentFolder(), data.path());
    ASSERT_THAT(first.firstLine(), testing::MatchesRegex(R"(listening on http://127\.0\.0\.1:[0-9]+)"));
    WireClient client{first.address()};
    client.registerDevice();
    ASSERT_EQ(client.game("POST /user/goods/101").status, server::Status::Ok);
    ASSERT_EQ(first.end(SIGKILL), -1);

    ServerProcess second(support::servedContentFolder(), data.path());
    client.address = second.address();
    EXPECT_THAT(client.logInDevice().getUserAlbums(), testing::ElementsAre(1));
    EXPECT_EQ(second.end(SIGTERM), 0);
}

TEST(ServerProgram, SaysInOneLineWhyItCannotStart) {
    const support::TemporaryFolder data;
    const ServerProcess running(support::servedContentFolder(), data.path() + "first");
    const std::string port = running.address().substr(running.address().rfind(':') + 1);
    ServerProcess refused(support::servedContentFolder(), data.path() + "second", port);
    ASSERT_EQ(refused.firstLine(), "sorvane-server cannot start: cannot listen on port " + port);
    EXPECT_EQ(refused.end(0), 1);
}

TEST(ServerProgram, SaysWhichProgramMustLetGoOfTheDatabase) {
    const support::TemporaryFolder data;
    const std::string path = base::withTrailingSlash(data.path()) + "sorvane.db";
    server::Database database(path);
    const server::Transaction writing(database);
    ServerProcess refused(support::servedContentFolder(), data.path());
    EXPECT_EQ(refused.firstLine(), "sorvane-server cannot start: another program, server_tests (process " +
                                       std::to_string(getpid()) + "), is writing the database " + path +
                                       ": it must close the database (or be ended) before this server can use it");
    EXPECT_EQ(refused.end(0), 1);
}

}  // namespace

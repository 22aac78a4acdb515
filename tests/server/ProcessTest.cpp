#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "WireClient.h"
#include "support/platform/Paths.h"

namespace {

/// The real program, with both of its output streams in one pipe.
class ServerProcess {
public:
    ServerProcess(std::string contentFolder, std::string dataFolder, std::string port = "0") {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        std::vector<std::string> words = {support::programFolder() + "sorvane-server",
                                          "--content",
                                          std::move(contentFolder),
                                          "--data",
                                          std::move(dataFolder),
                                          "--port",
                                          std::move(port)};
        std::vector<char*> arguments;
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&_id, arguments[0], &actions, nullptr, arguments.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        _output = ends[0];
        for (char next = 0; read(_output, &next, 1) == 1 && next != '\n';) {
            _firstLine += next;
        }
    }

    ~ServerProcess() {
        end(SIGKILL);
        close(_output);
    }

    const std::string& firstLine() const { return _firstLine; }
    std::string address() const { return _firstLine.substr(_firstLine.rfind(' ') + 1); }

    /// Returns the exit code, or -1 when the signal killed it. Signal 0 only waits.
    int end(int signal) {
        int status = 0;
        if (_id > 0) {
            kill(_id, signal);
            waitpid(std::exchange(_id, 0), &status, 0);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t _id = 0;
    int _output = -1;
    std::string _firstLine;
};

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

}  // namespace

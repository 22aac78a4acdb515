/*
 * Starts the real program twice on one data folder and checks what the first run leaves for the
 * second.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "base/Files.h"
#include "support/ChildProcess.h"
#include "support/LocalServer.h"

namespace {

namespace fs = std::filesystem;
using support::ChildProcess;

TEST(DesktopProgram, ReachesTheGivenServerAndKeepsItsDeviceIdAndSettings) {
    // Set before the children start, since they inherit the environment; no screen or sound card
    // is needed.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const support::LocalServer server;
    const support::TemporaryFolder data;
    const std::string idPath = data.path() + "device-id";

    ChildProcess first("sorvane", {"--data", data.path(), "--size", "284x160", "--server", server.address() + "/"});
    EXPECT_NE(first.waitForLine(server.address() + "/files/"), "");
    EXPECT_EQ(first.end(SIGTERM), 0);
    EXPECT_TRUE(base::isFile(data.path() + "preferece.json"));
    const std::string id = base::readFile(idPath).value();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}\n"));
    // Only the owner may read or write the id.
    EXPECT_EQ(fs::status(idPath).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // This start names no server, and must still get to a scene.
    ChildProcess second("sorvane", {"--data", data.path()});
    EXPECT_NE(second.waitForLine("trans to scene:13"), "");
    EXPECT_EQ(second.end(SIGTERM), 0);
    // The id is read back, not drawn anew.
    EXPECT_EQ(base::readFile(idPath), id);
}

}  // namespace

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "base/Files.h"
#include "base/Json.h"
#include "support/ChildProcess.h"
#include "support/LocalServer.h"

/// The program is killed outright at moments of its first start, and must then start again in the same data folder.
namespace {

namespace fs = std::filesystem;
using support::ChildProcess;

/// Settings that differ from every default, as the player left them.
constexpr const char* kPlayersSettings = R"({"effectSound": 0.25, "musicSound": 0.5, "gameSpeed": 7,
"effectSoundEnable": false, "skipPrologue": true, "effectLevel": 1, "is_guide_special_prop": true,
"gameSetPreferenceMap": [{"schemeid": 12, "speed": 6, "delay": -20}]})";

class KilledStart : public testing::Test {
protected:
    KilledStart() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    std::unique_ptr<ChildProcess> startGame() const {
        return std::make_unique<ChildProcess>(
            "sorvane",
            std::vector<std::string>{"--data", data.path(), "--size", "284x160", "--server", server.address() + "/"});
    }

    /// As a complete download leaves it, with the player's settings, before the catalogues are fetched.
    void downloadEverything() const {
        fs::copy(support::documentsFolder(), data.path(), fs::copy_options::recursive);
        ASSERT_TRUE(base::writeFileSafely(data.path() + "preferece.json", kPlayersSettings));
    }

    /// Whole: it has every member that a save writes, and reads as what the player set.
    void expectSettingsWhole() const {
        const std::string text = base::readFile(data.path() + "preferece.json").value_or("");
        const base::JsonDocument settings(text);
        const base::Json root = settings.root();
        ASSERT_TRUE(root.isObject()) << text;
        EXPECT_EQ(root["gameSpeed"].asInt(), 7) << text;
        EXPECT_EQ(root["musicSound"].asFloat(), 0.5F);
        EXPECT_EQ(root["effectLevel"].asInt(), 1);
        EXPECT_EQ(root["gameSetPreferenceMap"].at(0)["delay"].asInt(), -20);
        EXPECT_FALSE(base::isFile(data.path() + "preferece.json.partial"));
    }

    /// A next start reaches the login, and ends cleanly.
    void expectAWorkingStart() const {
        const auto game = startGame();
        EXPECT_NE(game->waitForLine("finish sync objects"), "");
        EXPECT_EQ(game->end(SIGTERM), 0);
        expectSettingsWhole();
    }

    const support::LocalServer server;
    const support::TemporaryFolder data;
};

TEST_F(KilledStart, DuringTheFirstSynchronisationLeavesANextStartThatWorks) {
    downloadEverything();
    const std::string replied = "finish " + server.address();
    // From the file list to the replies of the catalogues, as they are kept.
    for (const std::string& moment : std::vector<std::string>{
             "/files/1/DownLoadFile.json", replied + "/game/resources/md5", "/game/musics", replied + "/game/musics",
             replied + "/game/stories", replied + "/game/user/level/experience"}) {
        SCOPED_TRACE(moment);
        fs::remove_all(data.path() + "Cache");
        {
            const auto game = startGame();
            ASSERT_NE(game->waitForLine(moment), "");
            game->end(SIGKILL);
        }
        expectAWorkingStart();
    }
}

TEST_F(KilledStart, BeforeAnyDownloadLeavesTheSameOffer) {
    for (const char* moment : {"start sync files", "finish check files"}) {
        SCOPED_TRACE(moment);
        {
            const auto game = startGame();
            ASSERT_NE(game->waitForLine(moment), "");
            game->end(SIGKILL);
        }
        const auto game = startGame();
        EXPECT_NE(game->waitForLine("finish check files"), "");
        EXPECT_EQ(game->end(SIGTERM), 0);
    }
}

/// The settings are saved as the program ends; it is killed a little later each time, so at some moment of that save.
TEST_F(KilledStart, DuringTheSaveOfTheSettingsKeepsThemWhole) {
    downloadEverything();
    {
        const auto game = startGame();
        ASSERT_NE(game->waitForLine("finish sync objects"), "");
        game->end(SIGTERM);
    }
    for (const int delayMs : {0, 1, 3, 10, 30}) {
        SCOPED_TRACE(delayMs);
        ASSERT_TRUE(base::writeFileSafely(data.path() + "preferece.json", kPlayersSettings));
        const auto game = startGame();
        ASSERT_NE(game->waitForLine("finish sync objects"), "");
        game->signal(SIGTERM);
        // Picks the moment of the kill; nothing is awaited.
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        game->end(SIGKILL);
        expectSettingsWhole();
    }
    expectAWorkingStart();
}

}  // namespace

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "base/Files.h"
#include "base/Json.h"
#include "desktop/VirtualDisplay.h"
#include "engine/Director.h"
#include "support/ChildProcess.h"
#include "support/GameDriver.h"
#include "support/LocalServer.h"
#include "support/Screen.h"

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
    }

    /// A next start reaches the login, and ends cleanly. Its save takes the place of what a killed save left.
    void expectAWorkingStart() const {
        const auto game = startGame();
        EXPECT_NE(game->waitForLine("finish sync objects"), "");
        EXPECT_EQ(game->end(SIGTERM), 0);
        expectSettingsWhole();
        EXPECT_FALSE(base::isFile(data.path() + "preferece.json.partial"));
    }

    const support::LocalServer server;
    const support::TemporaryFolder data;
};

/// The download waits for the player to take the offer, so these starts run on a display of their own, where a
/// click can reach the offer's button.
class KilledDownload : public KilledStart {
protected:
    static constexpr engine::Size kFramePixels{852, 480};
    /// The offer stands silent until it is taken; a click that came before its button is repeated after this.
    static constexpr std::chrono::milliseconds kClickRepeat{1500};
    static constexpr int kMostClicks = 20;

    KilledDownload() : _buttonPixel(updateButtonPixel()) { setenv("SDL_VIDEODRIVER", "x11", 1); }

    std::unique_ptr<ChildProcess> startGame() const {
        return std::make_unique<ChildProcess>(
            "sorvane", std::vector<std::string>{"--data", data.path(), "--size",
                                                std::to_string(static_cast<int>(kFramePixels.width)) + "x" +
                                                    std::to_string(static_cast<int>(kFramePixels.height)),
                                                "--server", server.address() + "/"});
    }

    /// Reads the game's lines until one holds the part, taking each offer of a download on the way. False when the
    /// game ends first.
    bool takeOffersUntil(const ChildProcess& game, std::string_view part) const {
        bool offered = false;
        for (int clicks = 0; clicks < kMostClicks;) {
            const std::string line = game.waitForLine({}, offered ? kClickRepeat : std::chrono::minutes(1));
            if (line.find(part) != std::string::npos) {
                return true;
            }
            if (line.empty() && offered) {
                click(game);
                ++clicks;
            } else if (line.empty()) {
                return false;
            }
            if (line.find("finish check files") != std::string::npos) {
                offered = true;
            } else if (line.find("start download") != std::string::npos ||
                       line.find("do sync objects") != std::string::npos) {
                offered = false;
            }
        }
        return false;
    }

    /// Every file of the synchronisation is there, as it was served. Songs come later, when they are first played.
    void expectDownloadWhole() const {
        int files = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(support::documentsFolder())) {
            const std::string name = entry.path().lexically_relative(support::documentsFolder());
            if (entry.is_regular_file() && !name.starts_with("Music/")) {
                ++files;
                EXPECT_TRUE(base::readFile(data.path() + name) == base::readFile(entry.path())) << name;
            }
        }
        EXPECT_GT(files, 0);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data.path())) {
            const std::string name = entry.path().filename();
            EXPECT_FALSE(name.ends_with(".partial") || name.ends_with(".unpacking")) << entry.path();
        }
    }

private:
    /// Where the offer's button lies on a frame of `kFramePixels`, from its top left.
    static engine::Vec2 updateButtonPixel() {
        support::GameDriver driver;
        driver.start({.downloaded = false});
        driver.waitFor("updateBtn");
        const engine::Vec2 point = support::centerOf("updateBtn");
        const engine::Size design = engine::Director::getInstance().getDesignSize();
        driver.stop();
        return {point.x * kFramePixels.width / design.width,
                (design.height - point.y) * kFramePixels.height / design.height};
    }

    void click(const ChildProcess& game) const {
        _display.xdotool({"search", "--sync", "--pid", std::to_string(game.id()), "--name", ".", "mousemove",
                          "--window", "%1", std::to_string(std::lround(_buttonPixel.x)),
                          std::to_string(std::lround(_buttonPixel.y)), "click", "1"});
    }

    // Measured in this process before the display exists, so that nothing here talks to it.
    engine::Vec2 _buttonPixel;
    const desktop::VirtualDisplay _display;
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

/// The settings are saved as the program ends. It is killed ever later after it was asked to end, until the save came
/// before the kill; then twice more within that last step, close to the save.
TEST_F(KilledStart, DuringTheSaveOfTheSettingsKeepsThemWhole) {
    constexpr double kFirstDelayMs = 10;
    constexpr double kLaterEachTime = 1.25;
    constexpr int kMostTries = 20;
    downloadEverything();
    {
        const auto game = startGame();
        ASSERT_NE(game->waitForLine("finish sync objects"), "");
        game->end(SIGTERM);
    }
    /// Whether the game had saved when it was killed.
    const auto killAfter = [this](double delayMs) {
        SCOPED_TRACE(delayMs);
        EXPECT_TRUE(base::writeFileSafely(data.path() + "preferece.json", kPlayersSettings));
        const auto game = startGame();
        EXPECT_NE(game->waitForLine("finish sync objects"), "");
        kill(game->id(), SIGTERM);
        // Picks the moment of the kill; nothing is awaited.
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(delayMs));
        game->end(SIGKILL);
        expectSettingsWhole();
        return base::readFile(data.path() + "preferece.json") != kPlayersSettings;
    };
    double delayMs = kFirstDelayMs;
    bool saved = false;
    for (int tries = 0; tries < kMostTries && !saved; ++tries) {
        saved = killAfter(delayMs);
        delayMs *= saved ? 1 : kLaterEachTime;
    }
    EXPECT_TRUE(saved);
    const double stepMs = delayMs - delayMs / kLaterEachTime;
    killAfter(delayMs - stepMs * 2 / 3);
    killAfter(delayMs - stepMs / 3);
    expectAWorkingStart();
}

TEST_F(KilledDownload, LeavesANextStartThatFetchesWhatIsMissing) {
    // From the first file asked for, through the writing of each kind of file, to the end of the downloads.
    for (const char* moment : {"start download", "finish download", "finish unzip", "finish sync files"}) {
        SCOPED_TRACE(moment);
        fs::remove_all(data.path());
        fs::create_directories(data.path());
        ASSERT_TRUE(base::writeFileSafely(data.path() + "preferece.json", kPlayersSettings));
        {
            const auto game = startGame();
            ASSERT_TRUE(takeOffersUntil(*game, moment));
            game->end(SIGKILL);
        }
        const auto game = startGame();
        ASSERT_TRUE(takeOffersUntil(*game, "finish sync objects"));
        EXPECT_EQ(game->end(SIGTERM), 0);
        expectSettingsWhole();
        expectDownloadWhole();
    }
}

}  // namespace

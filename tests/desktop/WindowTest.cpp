#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "base/Files.h"
#include "desktop/VirtualDisplay.h"
#include "scenes/flow/SceneIds.h"
#include "server/Server.h"
#include "support/ChildProcess.h"
#include "support/platform/Paths.h"
#include "support/platform/ScopedVariable.h"

namespace {

using namespace std::chrono_literals;
using support::ChildProcess;

/// At this size a window pixel is a point of the game's design, with y counted from the top.
constexpr const char* kWindowSize = "1136x640";

struct Point {
    int x;
    int y;
};

// Where a newcomer finds the buttons on the way to the hub.
constexpr Point kDownloadButton{722, 424};
/// A tap anywhere on the start screen opens the login choice, whose quick start lies here.
constexpr Point kQuickStartButton{414, 454};
constexpr Point kJustPlayButton{722, 424};
constexpr Point kNicknameField{526, 326};
constexpr Point kEnterTheGardenButton{568, 424};

constexpr const char* kNickname = "Wren";
/// More than the longest name that the dice give.
constexpr int kBackspaces = 32;

/// A frame of the game is a fraction of this even under the sanitizers on a busy machine.
constexpr auto kReactionLimit = 10s;
constexpr auto kPromptExit = 5s;
constexpr int kTapAttempts = 3;

std::string sceneLine(SceneIds::EScene scene) {
    return "trans to scene:" + std::to_string(scene);
}

/// The loudest sample of what SDL's disk driver wrote: 32-bit floats, whatever the channels.
float loudestSample(const std::string& path) {
    const std::string bytes = base::readFile(path).value_or("");
    float loudest = 0;
    for (std::size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
        float sample = 0;
        std::memcpy(&sample, bytes.data() + at, sizeof(float));
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

class DesktopWindow : public testing::Test {
protected:
    std::string soundPath() const { return _folder.path() + "sound.raw"; }
    std::string serverData() const { return _folder.path() + "server/"; }

    std::string startServer() {
        _server.emplace("sorvane-server", std::vector<std::string>{"--content", support::servedContentFolder(),
                                                                   "--data", serverData(), "--port", "0"});
        const std::string line = _server->waitForLine("listening on ");
        return line.substr(line.rfind(' ') + 1);
    }

    void startGame(const std::string& serverAddress) {
        _game.emplace("sorvane", std::vector<std::string>{"--data", _folder.path() + "game/", "--server", serverAddress,
                                                          "--size", kWindowSize});
        expectLine(sceneLine(SceneIds::EScene_Logo));
        _window = _display.xdotool({"search", "--onlyvisible", "--name", "^Sorvane$"});
    }

    std::vector<std::string> tapAt(Point point) const {
        return {"mousemove", "--window", _window, std::to_string(point.x), std::to_string(point.y), "click", "1"};
    }

    /// Taps until the game logs that line, for a screen that may still be fading in.
    void tapUntil(Point point, const std::string& line, int taps = 1) {
        std::vector<std::string> arguments;
        for (int tap = 0; tap < taps; ++tap) {
            const auto click = tapAt(point);
            arguments.insert(arguments.end(), click.begin(), click.end());
        }
        for (int attempt = 0; attempt < kTapAttempts; ++attempt) {
            _display.xdotool(arguments);
            if (!_game->waitForLineWithin(line, kReactionLimit).empty()) {
                return;
            }
        }
        throw std::runtime_error("tapping at " + std::to_string(point.x) + ", " + std::to_string(point.y) +
                                 " never led to \"" + line + "\"");
    }

    /// Throws, and so ends the test, when the game does not get there.
    void expectLine(const std::string& line) {
        if (_game->waitForLineWithin(line, kReactionLimit * 3).empty()) {
            throw std::runtime_error("the game never logged \"" + line + "\"");
        }
    }

    const support::TemporaryFolder _folder;
    // The game records its sound to a file, and finds its window on the display by itself.
    const support::ScopedVariable _audio{"SDL_AUDIODRIVER", "disk"};
    const support::ScopedVariable _audioFile{"SDL_DISKAUDIOFILE", soundPath()};
    const support::ScopedVariable _video{"SDL_VIDEODRIVER", std::nullopt};
    const desktop::VirtualDisplay _display;
    std::optional<ChildProcess> _server;
    std::optional<ChildProcess> _game;
    std::string _window;
};

TEST_F(DesktopWindow, TakesANewcomerFromTheLogoToTheHubWithSoundAndClosesPromptly) {
    startGame(startServer());

    expectLine("finish check files");
    tapUntil(kDownloadButton, "start download");
    // Until then the download's panel lies over the start screen, with its quit button where quick start will be.
    expectLine("finish sync objects");
    tapUntil(kQuickStartButton, "/device/login", 2);
    expectLine("has status 110002");

    // Each tap takes effect before the next event is read, so the form needs no pauses. The button, though, may take
    // the first tap only to end the typing.
    auto typing = tapAt(kJustPlayButton);
    for (const auto& step :
         {tapAt(kNicknameField), std::vector<std::string>{"key", "End", "key", "--repeat", std::to_string(kBackspaces),
                                                          "BackSpace", "type", kNickname}}) {
        typing.insert(typing.end(), step.begin(), step.end());
    }
    _display.xdotool(typing);
    tapUntil(kEnterTheGardenButton, "/device/register");
    expectLine(sceneLine(SceneIds::EScene_Main));
    expectLine("End RSceneMain::OnBeginTrans()!");

    _display.askToClose(std::stoul(_window));
    const std::optional<int> exitCode = _game->exitCodeWithin(kPromptExit);
    ASSERT_TRUE(exitCode) << "the game was still running " << kPromptExit.count() << " s after its window closed";
    EXPECT_EQ(*exitCode, EXIT_SUCCESS);
    EXPECT_GT(loudestSample(soundPath()), 0.01F) << "the game played nothing";

    ASSERT_EQ(_server->end(SIGTERM), EXIT_SUCCESS);
    const server::Server stored({.contentFolder = support::servedContentFolder(),
                                 .settingsFile = support::appContentFolder() + "Config/deployment.conf",
                                 .dataFolder = serverData()});
    EXPECT_TRUE(stored.findUserId(kNickname)) << "the server holds no player of the typed name";
}

}  // namespace

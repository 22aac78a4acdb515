/*
 * Starts the game, pauses and resumes it, and takes it down in order. Launching makes sure there
 * is a window, creates the game object and turns to the logo scene; a failure in the first two
 * ends the launch with false. Pausing and resuming act on the director and, once the game is
 * ready, on its sound system.
 */
#include "core/app/GameApplication.h"

#include "base/Json.h"
#include "core/RGame.h"
#include "core/sound/SoundSystem.h"
#include "engine/Director.h"
#include "engine/Window.h"
#include "engine/files/FileUtils.h"
#include "engine/http/HttpClient.h"

namespace {

constexpr engine::Size kDesignSize{1136, 640};
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kLongestFrameSide = 16384;

// Both sides must be integers from 1 to 16384, or the whole setting is dropped: 1280 and 720 are
// taken as they are, while 0 and 720 give 1136 by 640.
engine::Size configuredFrameSize() {
    const base::JsonDocument config(engine::FileUtils::getInstance().readText("Config/PcConfig.json"));
    const base::Json resolution = config.root()["resolution"];
    const auto isSide = [](base::Json side) {
        return side.isInt() && side.asInt() > 0 && side.asInt() <= kLongestFrameSide;
    };
    if (resolution.size() != 2 || !isSide(resolution.at(0)) || !isSide(resolution.at(1))) {
        return kDesignSize;
    }
    return {resolution.at(0).asInt(), resolution.at(1).asInt()};
}

}  // namespace

GameApplication::~GameApplication() {
    // Replies, timers and the running scene all reach for the game object, so they go before it does.
    engine::HttpClient::getInstance().cancelAll();
    engine::Director::getInstance().shutDown();
    RGame::destroyInstance();
}

bool GameApplication::openWindow(engine::Size framePixels) {
    auto& director = engine::Director::getInstance();
    director.setWindow(engine::Window::create("Sorvane", framePixels));
    director.setDesignSize(kDesignSize);
    return director.getWindow() != nullptr;
}

engine::GLContextAttributes GameApplication::getGLContextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApplication::applicationDidFinishLaunching() {
    auto& director = engine::Director::getInstance();
    // A window that was opened earlier is kept, and the configured size is then not read.
    if (!director.getWindow() && !openWindow(configuredFrameSize())) {
        return false;
    }
    director.setFrameInterval(kFrameSeconds);

    RGame* game = RGame::getInstance();
    if (!game->isReady()) {
        return false;
    }
    // Set only after the ready test, so the background and foreground handlers leave the sound
    // system alone when the set-up has stopped early.
    _game = game;
    _game->turnToScene(SceneIds::EScene_Logo);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance().stopAnimation();
    if (_game) {
        _game->getSoundSystem()->onUnActivate();
    }
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance().startAnimation();
    if (_game) {
        _game->getSoundSystem()->onActivate();
    }
}

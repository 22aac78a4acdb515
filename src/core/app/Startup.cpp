/*
 * Holds the process-wide state of the game and the functions through which a host starts, pauses
 * and ends it. startUpHook prepares the window system, the journal and analytics before it makes
 * the application object; gameInit then makes the sound system and fills the device strings. Both
 * objects are made only while their holder is empty, so a repeated call keeps the running ones.
 * endGame empties both holders, after which the same calls build them anew.
 */
#include "core/app/Startup.h"

#include "base/Log.h"
#include "core/app/GameApplication.h"
#include "core/sound/SoundSystem.h"
#include "engine/Ref.h"
#include "engine/Window.h"
#include "engine/files/FileSaves.h"
#include "engine/files/FileUtils.h"
#include "engine/jni/JniBridge.h"
#include "kits/Analytics.h"
#include "kits/Journal.h"

std::string sDeviceID;
std::string sStoragePath;
std::string sDeviceModel;
std::string sDeviceLevel;
std::shared_ptr<SoundSystem> _gSoundSystem;
std::string sRootPath;

namespace {

/// Never destroyed by the end of the process, when the engine that it needs may be gone already.
std::unique_ptr<GameApplication>& application() {
    return engine::immortal<std::unique_ptr<GameApplication>>();
}

// Only the first plus splits: "a+b+c" gives "a" and "b+c". Without one, substr(0, npos) is the
// whole text, and the test below keeps npos + 1 from wrapping to 0, which would copy the text into
// rest as well.
void splitAtPlus(const std::string& text, std::string& first, std::string& rest) {
    const std::size_t plus = text.find('+');
    first = text.substr(0, plus);
    rest = plus == std::string::npos ? "" : text.substr(plus + 1);
}

}  // namespace

void startUpHook() {
    base::log("rgame start-up");
    // Before the sound system's device starts a thread that reads SDL's settings.
    engine::Window::startSystem();
    kits::setJournalFolder(engine::FileUtils::getInstance().getWritablePath());
    kits::startAnalytics(engine::jni::getJavaVm());
    if (!application()) {
        application() = std::make_unique<GameApplication>();
    }
}

void gameInit(JNIEnv* environment, jobject activity, const std::string& idAndStorage,
              const std::string& modelAndLevel) {
    base::log("rgame gameInit  init===================");
    if (!_gSoundSystem) {
        base::log("rgame _gSoundSystem = SoundSystem::create(env, thiz);");
        _gSoundSystem = SoundSystem::create(environment, activity);
    }
    splitAtPlus(idAndStorage, sDeviceID, sStoragePath);
    splitAtPlus(modelAndLevel, sDeviceModel, sDeviceLevel);
    base::log("rgame device model %s, level %s", sDeviceModel.c_str(), sDeviceLevel.c_str());
}

bool startRenderer(engine::Size framePixels) {
    // The application launches only if the window opened. Its holder is dereferenced untested, so
    // startUpHook must have run.
    return GameApplication::openWindow(framePixels) && application()->applicationDidFinishLaunching();
}

void setGameActive(unsigned char flag) {
    base::log("rgame main setGameActive;");
    if (!_gSoundSystem) {
        base::log("rgame main setGameActive _gSoundSystem not exist !");
    } else if (flag == '1') {
        _gSoundSystem->onActivate();
        base::log("rgame main finish _pGame->getSoundSystem()->onActivate();");
    } else {
        _gSoundSystem->onUnActivate();
    }
}

void endGame() {
    // The game is destroyed first, while the global pointer still holds the sound system.
    application().reset();
    _gSoundSystem.reset();
    // The settings are saved as the game goes; nothing given is lost with the process.
    if (!engine::FileSaves::getInstance().finish()) {
        base::log("the saves did not finish in time");
    }
}

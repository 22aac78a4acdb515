#include "desktop/Host.h"

#include <cstdlib>

#include "base/Files.h"
#include "core/Preference.h"
#include "core/RGame.h"
#include "core/app/Startup.h"
#include "core/text/MultiLanguage.h"
#include "desktop/DataFolder.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"

namespace desktop {
namespace {

/// "Config/latency.config" has an entry under this model.
constexpr const char* kModelAndLevel = "desktop+2";

/// Without a size on the command line the launch hook opens the window.
bool launch(const Options& options) {
    return options.frameSize ? startRenderer(*options.frameSize)
                             : engine::Application::getCurrent()->applicationDidFinishLaunching();
}

bool setUpFiles(const Options& options) {
    std::vector<std::string> roots = options.assetFolders;
    if (!options.serverAddress.empty()) {
        const auto serverAssets = makeServerAssets(options.dataFolder, options.serverAddress);
        if (!serverAssets) {
            return false;
        }
        roots.insert(roots.begin(), *serverAssets);
    }
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoots(std::move(roots));
    files.setWritablePath(options.dataFolder);
    return true;
}

/// The game's own defaults suit a modest phone, and its lowest effect level looks blurred on a monitor. Its layouts and
/// catalogues are written in English only, so the messages are too.
void fitToDesktop(RGame& game, const Options& options) {
    game.getMultiLanguage()->reloadDescription(MultiLanguage::ELanguageType_English);
    if (!base::isFile(options.dataFolder + "preferece.json")) {
        game.getPreference()->setGameEffectLevel(Preference::EffectLevel_High);
    }
}

}  // namespace

ExitCode hostGame(const Options& options) {
    if (!base::makeFolders(options.dataFolder)) {
        return refuse("the data folder " + options.dataFolder + " cannot be made");
    }
    const auto deviceId = keptDeviceId(options.dataFolder);
    if (!deviceId || !setUpFiles(options)) {
        return refuse("the data folder " + options.dataFolder + " cannot be written to");
    }

    startUpHook();
    gameInit(nullptr, nullptr, *deviceId + "+" + options.dataFolder, kModelAndLevel);
    const bool launched = launch(options);
    if (launched) {
        fitToDesktop(*RGame::getInstance(), options);
        engine::Director::getInstance().run();
    }
    endGame();
    return launched ? ExitCode{EXIT_SUCCESS} : refuse("the game could not start");
}

}  // namespace desktop

#include "desktop/Host.h"

#include <cstdlib>

#include "base/Files.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Window.h"
#include "engine/files/FileUtils.h"

namespace desktop {
namespace {

/// Without a size on the command line the launch hook opens the window.
bool launch(engine::Application& application, const Options& options) {
    engine::Director& director = engine::Director::getInstance();
    if (options.frameSize) {
        director.setWindow(engine::Window::create("Sorvane", *options.frameSize));
        if (!director.getWindow()) {
            return false;
        }
    }
    return application.applicationDidFinishLaunching() && director.getWindow();
}

}  // namespace

ExitCode hostGame(const Options& options) {
    if (!base::makeFolders(options.dataFolder)) {
        return refuse("the data folder " + options.dataFolder + " cannot be made");
    }
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoots(options.assetFolders);
    files.setWritablePath(options.dataFolder);

    // PENDING: the game's start-up hook (which makes its application) and game init
    engine::Application* application = engine::Application::getCurrent();
    const bool launched = application && launch(*application, options);
    if (launched) {
        engine::Director::getInstance().run();
    }
    engine::Director::getInstance().shutDown();
    return launched ? ExitCode{EXIT_SUCCESS} : refuse("the game could not start");
}

}  // namespace desktop

// sorvane-preview: draws a packed layout or animation into a PNG file, for those who write them.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "animation/SkeletonAnimation.h"
#include "animation/VectorAnimation.h"
#include "base/DeploymentSettings.h"
#include "base/MissingResources.h"
#include "core/util/ResourcesXxTeaDecoder.h"
#include "engine/Director.h"
#include "engine/Window.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Timeline.h"
#include "engine/render/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

constexpr engine::Color kBackdrop = engine::Color::fromHex(0x3B3A8C);
constexpr engine::Vec2 kMiddle = engine::kDefaultDesignSize.center();

struct Options {
    std::string file;
    std::string output = "preview.png";
    std::vector<std::string> assets{"build/content/app", "build/content/documents"};
    std::optional<int> frame;
    bool showsAll = false;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

void describe(CLI::App& command, Options& options) {
    command.add_option("file", options.file, "A .csb, .gaf or skeleton .json file, named as the game names it")
        ->required();
    command.add_option("-o,--output", options.output, "The PNG file to write")->capture_default_str();
    command.add_option("--assets", options.assets, "A folder of packed resources; may repeat")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    command.add_option("--frame", options.frame, "The frame of the timeline or animation");
    command.add_flag("--show-all", options.showsAll, "Show every hidden node");
    command.add_option("--show", options.shown, "Show these nodes (paths, joined by commas) and their ancestors")
        ->allow_extra_args(false)
        ->delimiter(',');
    command.add_option("--hide", options.hidden, "Hide these nodes")->allow_extra_args(false)->delimiter(',');
}

void openResources(const std::vector<std::string>& folders) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoots(folders);
    files.setSearchPaths({"UI"});
    const base::DeploymentSettings settings(files.readText("Config/deployment.conf"));
    const auto cipher = ResourcesXxTeaDecoder::create();
    cipher->setXXTeaKey(settings.get("resource_key"), ResourcesXxTeaDecoder::kResourceMarker);
    files.setDecoder([cipher](std::string bytes) { return cipher->decodeData(std::move(bytes)); });
}

void showAll(engine::Node& node) {
    node.setVisible(true);
    for (const auto& child : node.getChildren()) {
        showAll(*child);
    }
}

engine::Ref<engine::Node> posedLayout(const Options& options) {
    const auto root = engine::loadLayout(options.file);
    root->setPosition(kMiddle + (root->getPosition() - root->getBoundingBox().center()));
    if (options.frame) {
        const auto timeline = engine::loadTimeline(options.file);
        root->run(timeline);
        timeline->gotoFrameAndPause(*options.frame);
    }
    if (options.showsAll) {
        showAll(*root);
    }
    for (const std::string& path : options.shown) {
        for (engine::Node* node = engine::child(root, path); node; node = node->getParent()) {
            node->setVisible(true);
        }
    }
    for (const std::string& path : options.hidden) {
        engine::child(root, path)->setVisible(false);
    }
    return root;
}

engine::Ref<engine::Node> posedAnimation(const Options& options) {
    engine::Ref<animation::KeyedAnimation> posed;
    if (options.file.ends_with(".gaf")) {
        const auto vector = animation::VectorAnimation::create(options.file);
        vector->centerOn(kMiddle);
        posed = vector;
    } else {
        const std::string stem = options.file.substr(0, options.file.rfind('.'));
        const std::string sharedAtlas = stem.substr(0, stem.rfind('/') + 1) + "images.atlas";
        const bool hasOwnAtlas = engine::FileUtils::getInstance().fileExists(stem + ".atlas");
        posed = animation::SkeletonAnimation::create(options.file, hasOwnAtlas ? stem + ".atlas" : sharedAtlas);
        posed->setPosition(kMiddle);
    }
    posed->pose(static_cast<float>(options.frame.value_or(0)));
    return posed;
}

bool drawToFile(const Options& options) {
    engine::Director& director = engine::Director::getInstance();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    director.setWindow(engine::Window::create("Sorvane preview", engine::kDefaultDesignSize));

    const auto scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(kBackdrop));
    scene->addChild(options.file.ends_with(".csb") ? posedLayout(options) : posedAnimation(options));
    director.replaceScene(scene);
    // The first step enters the scene, and the second lets the lists follow what was shown and hidden.
    director.step(0);
    director.step(0);
    return director.getWindow() && director.captureFrame().savePng(options.output);
}

}  // namespace

int main(int argumentCount, char** arguments) {
    Options options;
    CLI::App command("Draws a packed layout or animation into a PNG file. Fails when a resource is missing.");
    describe(command, options);
    CLI11_PARSE(command, argumentCount, arguments);

    openResources(options.assets);
    const bool isWritten = drawToFile(options);
    engine::Director::getInstance().shutDown();
    if (!isWritten) {
        std::fprintf(stderr, "sorvane-preview: cannot write %s\n", options.output.c_str());
    }
    return isWritten && base::takeMissingResources().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

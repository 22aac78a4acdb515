#include "engine/Director.h"

#include <chrono>
#include <thread>

#include "base/Stalls.h"
#include "engine/Scheduler.h"
#include "engine/Window.h"
#include "engine/actions/ActionRunner.h"
#include "engine/http/HttpClient.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/GLContext.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontCache.h"

namespace engine {
namespace {

/// The texture storage kept for reuse beyond a shut cover: about what the pictures that a reply or a box brings in
/// one screen take, such as the heads, props and songs of a list.
constexpr std::size_t kSpareStorageBytes = 24 << 20;

}  // namespace

Director& Director::getInstance() {
    return immortal<Director>();
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()),
      _touchDispatcher(std::make_unique<TouchDispatcher>()),
      _keyboard(std::make_unique<Keyboard>()),
      _renderer(std::make_unique<Renderer>()) {}

Director::~Director() = default;

void Director::setWindow(std::unique_ptr<Window> window) {
    _window = std::move(window);
    // The thread that draws is the game's, whose stalls count.
    base::Stalls::setGameThread();
}

Size Director::getFrameSize() const {
    return _window ? _window->getPictureArea().size : _designSize;
}

void Director::replaceScene(Ref<Scene> scene) {
    _nextScene = std::move(scene);
}

void Director::stopAnimation() {
    _animating = false;
    _touchDispatcher->cancelAll();
}

void Director::startAnimation() {
    _resumed = _resumed || !_animating;
    _animating = true;
}

void Director::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    auto previous = Clock::now();
    auto due = previous;
    while (!_ended) {
        if (_window) {
            _window->pollEvents();
        }
        const auto now = Clock::now();
        const Seconds elapsed = now - std::exchange(previous, now);
        step(std::exchange(_resumed, false) ? 0 : static_cast<float>(elapsed.count()));
        if (_animating && _window) {
            draw();
            present();
        }
        // A late frame is not made up for by a burst of short ones.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(Seconds(_frameIntervalSeconds)), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void Director::step(float seconds) {
    if (!_animating) {
        return;
    }
    HttpClient::getInstance().dispatch();
    ActionRunner::getInstance().update(seconds);
    _scheduler->update(seconds);
    enterNextScene();
    releaseKeptObjects();
}

void Director::enterNextScene() {
    if (!_nextScene) {
        return;
    }
    const Ref<Scene> scene = std::exchange(_nextScene, nullptr);
    if (scene == _runningScene) {
        return;
    }
    leaveRunningScene();
    _runningScene = scene;
    scene->enter();
    scene->finishEntering();
}

void Director::leaveRunningScene() {
    if (!_runningScene) {
        return;
    }
    _touchDispatcher->cancelAll();
    _keyboard->setFocus(nullptr);
    _runningScene->exit();
    _runningScene->stopActivity();
    keepUntilFrameEnd(std::exchange(_runningScene, nullptr));
}

void Director::draw() {
    if (!_window) {
        return;
    }
    // What a child drawn alone hides is not captured either, so its pictures are not needed yet.
    const bool drawsWhole = !_runningScene || _runningScene->isDrawnWhole();
    // Scenes and boxes load their pictures under a shut cover or before they open, so a frame that shows more than the
    // cover finds them ready; one that does not leaves out a picture still being decoded rather than wait for it.
    Texture::deferPictures(drawsWhole && !_picturesAtOnce);
    if (!drawsWhole) {
        Texture::deleteSpareStorage(kSpareStorageBytes);
        FontCache::getInstance().prepareGlyphPage();
    }
    TextureCache::getInstance().uploadNew();
    _renderer->resetStatistics();
    if (_runningScene && drawsWhole) {
        _runningScene->beforeDraw();
    }
    gl::bindWindow();
    const Ref<Node> root = _runningScene ? Ref<Node>(&_runningScene->drawnNode()) : Node::create();
    const Rect picture = _window->getPictureArea();
    if (picture.size != _window->getFrameSize()) {
        Renderer::clear(_window->getFrameSize(), kBlack);
    }
    // A child drawn alone stays where it is in the scene.
    const Affine toWorld = root->getParent() ? root->getParent()->getNodeToParentTransform() : Affine();
    _renderer->render(*root, toWorld, picture, kBlack);
    Texture::deferPictures(false);
    base::Stalls::endFrame(drawsWhole);
}

void Director::present() {
    if (_window) {
        _window->present();
    }
}

Image Director::captureFrame() {
    if (!_window) {
        return {};
    }
    // A picture of the screen shows every picture on it.
    _picturesAtOnce = true;
    draw();
    _picturesAtOnce = false;
    const Size pixels = _window->getFrameSize();
    return Image::readFrameBuffer(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
}

void Director::shutDown() {
    leaveRunningScene();
    _nextScene = nullptr;
    HttpClient::getInstance().cancelAll();
    ActionRunner::getInstance().clear();
    _scheduler->clear();
    releaseKeptObjects();

    AnimationCache::getInstance().clear();
    SpriteFrameCache::getInstance().clear();
    TextureCache::getInstance().clear();
    FontCache::getInstance().clear();
    ProgramCache::getInstance().clear();
    _renderer = std::make_unique<Renderer>();
    Texture::deleteSpareStorage(0);
    _window = nullptr;

    _designSize = kDefaultDesignSize;
    _animating = true;
    _resumed = false;
    _ended = false;
}

}  // namespace engine

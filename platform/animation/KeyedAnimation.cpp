#include "animation/KeyedAnimation.h"

#include <algorithm>

#include "engine/layout/LayoutFile.h"
#include "engine/layout/NodeKeys.h"

namespace animation {
namespace {

constexpr float kDefaultFramesPerSecond = 30;
/// Animations are downloaded, and a long step reports every frame that it passes.
constexpr int kMostFrames = 100'000;

}  // namespace

void KeyedAnimation::loadParts(const engine::LayoutFile& file, engine::Size sceneSize) {
    _framesPerSecond = file.getFramesPerSecond(kDefaultFramesPerSecond);
    _frameCount = std::clamp(file.root()["frames"].asInt(), 1, kMostFrames);

    file.loadAtlases();
    const auto scene = engine::Node::create();
    scene->setPositionY(-sceneSize.height);
    for (const base::Json part : file.root()["parts"]) {
        scene->addChild(file.build(part, sceneSize));
    }
    addPart(scene);
    _keyedParts = engine::findKeyedWidgets(*scene, file.getPath());
    pose(0);
}

void KeyedAnimation::play(int first, int end, bool isLooped) {
    _playhead.start(static_cast<float>(first), static_cast<float>(end), isLooped);
    _isPlaying = true;
    ++_playNumber;
    pose(_playhead.frame());
}

void KeyedAnimation::stop() {
    _isPlaying = false;
    ++_playNumber;
}

void KeyedAnimation::pose(float frame) const {
    engine::showKeyedFrame(_keyedParts, frame);
}

void KeyedAnimation::onEnter() {
    schedule("<animation>", [this](float seconds) { tick(seconds); });
}

void KeyedAnimation::tick(float seconds) {
    if (_isPlaying) {
        const engine::Ref<KeyedAnimation> held = this;
        const bool reachedEnd = _playhead.advance(seconds * _framesPerSecond * _timeScale);
        _isPlaying = !_playhead.isFinished();
        onAdvanced(reachedEnd);
    }
}

}  // namespace animation

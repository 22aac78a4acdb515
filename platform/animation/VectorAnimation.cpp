/*
 * Plays a scene loaded from a layout file and reports its progress. The scene size is read first,
 * because the parts are loaded with it. An advance first poses the parts, then hands out the frame
 * callbacks that are due and, at the end of a single play, the completion callback. Callbacks may
 * restart the animation, so reporting breaks off once the play number changes.
 */
#include "animation/VectorAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/LayoutFile.h"

namespace animation {

engine::Ref<VectorAnimation> VectorAnimation::create(const std::string& path) {
    const engine::LayoutFile file(path);
    const base::Json size = file.root()["size"];
    auto animation = engine::makeRef<VectorAnimation>();
    animation->_sceneSize = {size.at(0).asFloat(), size.at(1).asFloat()};
    animation->loadParts(file, animation->_sceneSize);
    return animation;
}

void VectorAnimation::centerOn(engine::Vec2 point) {
    // For a scene 101 wide at scale 2, the half is 50 and the origin lands 100 left of the point.
    setPosition(point.x - std::trunc(_sceneSize.width / 2) * getScaleX(),
                point.y + std::trunc(_sceneSize.height / 2) * getScaleY());
}

int VectorAnimation::getCurrentFrameIndex() const {
    return std::min(static_cast<int>(playhead().frame()), frameCount() - 1);
}

void VectorAnimation::start() {
    _nextFrameToReport = 0;
    play(0, frameCount(), isLooped());
    resume();
}

void VectorAnimation::onAdvanced(bool reachedEnd) {
    const int lastFrame = frameCount() - 1;
    // A loop blends from its last frame towards its first; a single play rests on the last.
    pose(isLooped() ? playhead().frame() : std::min(playhead().frame(), static_cast<float>(lastFrame)));

    if (reachedEnd) {
        if (!reportFramesUpTo(lastFrame)) {
            return;
        }
        if (playhead().isFinished()) {
            // Called through a copy, so that the callback can replace itself while it runs.
            if (const auto callback = _completionCallback) {
                callback();
            }
            return;
        }
        // The next round counts from 0 again: after frame 7 of 10, a step that lands on 1.5
        // reports 8, 9, 0 and 1.
        _nextFrameToReport = 0;
    }
    reportFramesUpTo(getCurrentFrameIndex());
}

/// False when a callback has stopped or restarted the animation.
bool VectorAnimation::reportFramesUpTo(int frame) {
    const unsigned play = playNumber();
    while (_nextFrameToReport <= frame && playNumber() == play) {
        // Counted before the call, so that a callback that calls `start` keeps its reset to 0.
        const int reported = _nextFrameToReport++;
        if (const FrameCallback callback = _frameCallback) {
            callback(this, reported);
        }
    }
    return playNumber() == play;
}

}  // namespace animation

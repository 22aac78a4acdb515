/*
 * Runs a Playhead as an action on a node and shows its frame on the widgets keyed by the same
 * file. Both start and the goto methods search for the widgets, so running and seeking may come in
 * either order; _hasFrame leaves the widgets untouched until a frame was chosen.
 */
#include "engine/layout/Timeline.h"

#include "engine/layout/LayoutFile.h"
#include "engine/layout/NodeKeys.h"

namespace engine {
namespace {

constexpr float kDefaultFramesPerSecond = 60;

}  // namespace

Ref<Timeline> loadTimeline(const std::string& layoutPath) {
    return makeRef<Timeline>(layoutPath, LayoutFile(layoutPath).getFramesPerSecond(kDefaultFramesPerSecond));
}

Timeline::Timeline(std::string layoutPath, float framesPerSecond)
    : _layoutPath(std::move(layoutPath)), _framesPerSecond(framesPerSecond) {}

Ref<Timeline> Timeline::clone() const {
    return makeRef<Timeline>(_layoutPath, _framesPerSecond);
}

void Timeline::gotoFrameAndPlay(int first, int last, bool loop) {
    _playhead.start(static_cast<float>(first), static_cast<float>(last), loop);
    _isPaused = false;
    _hasFrame = true;
    findWidgets();
    showFrame();
}

void Timeline::gotoFrameAndPause(int frame) {
    // The empty range is paused, not finished: after resume the next advance ends it and calls the
    // callback.
    gotoFrameAndPlay(frame, frame, false);
    pause();
}

void Timeline::stop() {
    // Taking the action off its node may release the last other reference, so this one keeps the
    // object alive until pause is done.
    const Ref<Timeline> held = this;
    if (Node* target = std::exchange(_target, {}).get()) {
        target->stopAction(this);
    }
    pause();
}

void Timeline::start(Node& target) {
    _target = &target;
    findWidgets();
    showFrame();
}

std::optional<float> Timeline::advance(Node&, float seconds) {
    if (isPlaying()) {
        const bool reachedEnd = _playhead.advance(seconds * _framesPerSecond * _speed);
        showFrame();
        if (reachedEnd && _lastFrameCallback) {
            // A copy, because the callback may replace itself.
            const auto callback = _lastFrameCallback;
            callback();
        }
    }
    // No end is ever reported here, so the timeline stays on its node between plays.
    return std::nullopt;
}

void Timeline::findWidgets() {
    if (Node* target = _target.get()) {
        _widgets = findKeyedWidgets(*target, _layoutPath);
    }
}

void Timeline::showFrame() const {
    if (_hasFrame) {
        showKeyedFrame(_widgets, _playhead.frame());
    }
}

}  // namespace engine

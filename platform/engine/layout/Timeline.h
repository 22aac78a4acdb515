#pragma once

#include <functional>
#include <string>

#include "engine/actions/Action.h"
#include "engine/layout/Playhead.h"

namespace engine {

class Widget;

/// Plays the keys of a layout file. Run it on any node: it moves those widgets of that file that are the node itself or
/// lie below it. It stays on the node, idle between plays, until it is stopped.
///
///     auto timeline = loadTimeline("logo/logo.csb");
///     scene->run(timeline);
///     timeline->gotoFrameAndPlay(0, 80, false);
class Timeline : public Action {
public:
    Timeline(std::string layoutPath, float framesPerSecond);

    /// Idle, on no node, at normal speed and without a callback.
    Ref<Timeline> clone() const;

    /// Both show their frame at once.
    void gotoFrameAndPlay(int first, int last, bool loop);
    void gotoFrameAndPause(int frame);
    void pause() { _isPaused = true; }
    void resume() { _isPaused = false; }
    /// Takes the timeline off its node.
    void stop();
    bool isPlaying() const { return !_isPaused && !_playhead.isFinished(); }

    int getCurrentFrame() const { return static_cast<int>(_playhead.frame()); }
    /// A factor on the file's frame rate.
    void setTimeSpeed(float speed) { _speed = speed; }
    /// Called once when a play reaches its last frame, or once a round when it loops, even if the file is missing.
    /// It may play, stop or drop the timeline.
    void setLastFrameCallback(std::function<void()> callback) { _lastFrameCallback = std::move(callback); }

    void start(Node& target) override;
    std::optional<float> advance(Node& target, float seconds) override;

private:
    void findWidgets();
    void showFrame() const;

    std::string _layoutPath;
    float _framesPerSecond;
    float _speed = 1;
    Playhead _playhead;
    bool _isPaused = false;
    bool _hasFrame = false;
    WeakRef<Node> _target;
    std::vector<WeakRef<Widget>> _widgets;
    std::function<void()> _lastFrameCallback;
};

/// Never null.
Ref<Timeline> loadTimeline(const std::string& layoutPath);

}  // namespace engine

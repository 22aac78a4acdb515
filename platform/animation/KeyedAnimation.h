#pragma once

#include <vector>

#include "engine/layout/Playhead.h"
#include "engine/scene/Node.h"

namespace engine {
class LayoutFile;
class Widget;
}  // namespace engine

namespace animation {

/// What vector and skeletal animations share: key-framed parts and a playhead. `pause` and `resume` of the node hold
/// it, and its opacity fades all parts. Callbacks may stop, restart or remove it. A file that is missing is reported
/// and plays as one empty frame, so whatever waits for its end still goes on.
class KeyedAnimation : public engine::Node {
public:
    /// A factor on the file's frame rate.
    void setTimeScale(float scale) { _timeScale = scale; }
    /// Also while it is paused.
    bool isPlaying() const { return _isPlaying; }
    /// Stays on the present pose, and reports nothing more.
    void stop();
    /// Shows a frame, without moving the playhead.
    void pose(float frame) const;

protected:
    /// Builds the file's parts in a scene of that size, whose top left is this node's origin.
    void loadParts(const engine::LayoutFile& file, engine::Size sceneSize);
    int frameCount() const { return _frameCount; }

    void play(int first, int end, bool isLooped);
    engine::Playhead& playhead() { return _playhead; }
    const engine::Playhead& playhead() const { return _playhead; }
    /// Changes with every start and stop, which tells that a callback has ended the play it was called for.
    unsigned playNumber() const { return _playNumber; }

    /// The playhead has moved; `reachedEnd` also for the end of a loop's round.
    virtual void onAdvanced(bool reachedEnd) = 0;
    void onEnter() override;

private:
    void tick(float seconds);

    std::vector<engine::WeakRef<engine::Widget>> _keyedParts;
    engine::Playhead _playhead;
    float _framesPerSecond = 1;
    float _timeScale = 1;
    int _frameCount = 1;
    unsigned _playNumber = 0;
    bool _isPlaying = false;
};

}  // namespace animation

#pragma once

#include <functional>
#include <string>

#include "animation/KeyedAnimation.h"

namespace animation {

/// The animation of a ".gaf" file. Its origin is the top left corner of its scene. It waits on its first frame until it
/// is started.
class VectorAnimation : public KeyedAnimation {
public:
    using FrameCallback = std::function<void(VectorAnimation* sender, int frame)>;

    /// Never null.
    static engine::Ref<VectorAnimation> create(const std::string& path);

    engine::Size getSceneSize() const { return _sceneSize; }
    /// Puts the middle of the scene, as scaled now, on a point of the parent; each half of its size is taken as a whole
    /// number.
    void centerOn(engine::Vec2 point);
    /// At least 1.
    int getTotalFrameCount() const { return frameCount(); }
    int getCurrentFrameIndex() const;

    /// From the first frame, also when it was paused.
    void start();
    bool isLooped() const { return playhead().isLooped(); }
    void setLooped(bool isLooped) { playhead().setLooped(isLooped); }

    /// Is told every frame of a play once and in order, also those that a long step jumps over.
    void setFrameCallback(FrameCallback callback) { _frameCallback = std::move(callback); }
    /// Is called once after the last frame of a play that does not loop, unless that was stopped.
    void setCompletionCallback(std::function<void()> callback) { _completionCallback = std::move(callback); }

protected:
    void onAdvanced(bool reachedEnd) override;

private:
    bool reportFramesUpTo(int frame);

    engine::Size _sceneSize;
    int _nextFrameToReport = 0;
    FrameCallback _frameCallback;
    std::function<void()> _completionCallback;
};

}  // namespace animation

#pragma once

#include <functional>
#include <map>
#include <string>

#include "animation/KeyedAnimation.h"

namespace animation {

/// Nested parts around the node's origin, with named animations of which one plays at a time.
class SkeletonAnimation : public KeyedAnimation {
public:
    using CompletionCallback = std::function<void(int track)>;

    /// Never null.
    static engine::Ref<SkeletonAnimation> create(const std::string& jsonPath, const std::string& atlasPath,
                                                 float scale = 1);

    /// Plays from its start; `track` is only handed back to the callback. An unknown name is reported and ends at once.
    void setAnimation(int track, const std::string& name, bool isLooped);
    /// Is called once when an animation that does not loop has ended, unless it was stopped or replaced.
    void setCompletionCallback(CompletionCallback callback) { _completionCallback = std::move(callback); }

protected:
    void onAdvanced(bool reachedEnd) override;

private:
    struct FrameRange {
        int first = 0;
        int end = 0;
    };

    std::string _path;
    std::map<std::string, FrameRange> _animations;
    int _track = 0;
    CompletionCallback _completionCallback;
};

}  // namespace animation

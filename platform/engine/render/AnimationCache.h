#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// Sprite frames shown one after the other; played by the action `animate`.
class FrameAnimation : public RefCounted {
public:
    std::vector<Ref<SpriteFrame>> frames;
    float secondsPerFrame = 0;
    int loops = 1;
};

/// Frame animations by name.
class AnimationCache {
public:
    static AnimationCache& getInstance() { return immortal<AnimationCache>(); }

    /// Reads a property list whose "animations" maps each name to its "delay" in seconds and its "frames", which
    /// must be in the sprite-frame cache by now. False, and reported as missing, when it cannot be read.
    bool addAnimations(const std::string& plistPath);
    /// Null, and reported as missing, when there is none of that name.
    FrameAnimation* get(const std::string& name) const;

    /// Drops the animations that only the cache holds.
    void removeUnused();
    void clear() { _animations.clear(); }

private:
    std::unordered_map<std::string, Ref<FrameAnimation>> _animations;
};

}  // namespace engine

#include "animation/SkeletonAnimation.h"

#include "base/MissingResources.h"
#include "engine/layout/LayoutFile.h"
#include "engine/render/SpriteFrameCache.h"

namespace animation {

engine::Ref<SkeletonAnimation> SkeletonAnimation::create(const std::string& jsonPath, const std::string& atlasPath,
                                                         float scale) {
    engine::SpriteFrameCache::getInstance().addAtlas(atlasPath);
    const engine::LayoutFile file(jsonPath);
    auto skeleton = engine::makeRef<SkeletonAnimation>();
    skeleton->_path = jsonPath;
    skeleton->setScale(scale);
    skeleton->loadParts(file, {});
    for (const auto& [name, range] : file.root()["animations"].members()) {
        skeleton->_animations[std::string(name)] = {range.at(0).asInt(), range.at(1).asInt()};
    }
    if (skeleton->_animations.empty()) {
        skeleton->_animations["animation"] = {0, skeleton->frameCount()};
    }
    return skeleton;
}

void SkeletonAnimation::setAnimation(int track, const std::string& name, bool isLooped) {
    FrameRange range;
    if (const auto found = _animations.find(name); found != _animations.end()) {
        range = found->second;
    } else {
        base::reportMissing("animation", _path + ": " + name);
    }
    _track = track;
    play(range.first, range.end, isLooped);
}

void SkeletonAnimation::onAdvanced(bool) {
    pose(playhead().frame());
    if (playhead().isFinished() && _completionCallback) {
        // A copy, because the callback may replace itself.
        const CompletionCallback callback = _completionCallback;
        callback(_track);
    }
}

}  // namespace animation

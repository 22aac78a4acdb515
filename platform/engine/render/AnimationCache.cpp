/*
 * Builds frame animations from a property list and keeps them by name. The frames are looked up in
 * the sprite-frame cache, so that cache has to be filled first. Lookups return borrowed pointers:
 * a caller that keeps one while animations are removed or loaded again must hold a reference of
 * its own.
 */
#include "engine/render/AnimationCache.h"

#include "base/MissingResources.h"
#include "engine/render/PropertyList.h"
#include "engine/render/SpriteFrameCache.h"

namespace engine {

bool AnimationCache::addAnimations(const std::string& plistPath) {
    const PropertyList list(plistPath);
    const pugi::xml_node animations = PropertyList::value(list.root(), "animations");
    if (!animations) {
        base::reportMissing("animations", plistPath);
        return false;
    }
    for (const auto& [name, description] : PropertyList::entries(animations)) {
        auto animation = makeRef<FrameAnimation>();
        const std::vector<float> delay = PropertyList::numbers(PropertyList::value(description, "delay").child_value());
        animation->secondsPerFrame = delay.empty() ? 0 : delay.front();
        for (const pugi::xml_node frameName : PropertyList::value(description, "frames").children("string")) {
            // A frame that the cache lacks is left out and the rest close up, so the animation may
            // end up shorter or even empty, yet still be stored.
            if (SpriteFrame* frame = SpriteFrameCache::getInstance().get(frameName.child_value())) {
                animation->frames.emplace_back(frame);
            }
        }
        _animations[name] = std::move(animation);
    }
    return true;
}

FrameAnimation* AnimationCache::get(const std::string& name) const {
    const auto found = _animations.find(name);
    if (found == _animations.end()) {
        base::reportMissing("animation", name);
        return nullptr;
    }
    return found->second.get();
}

void AnimationCache::removeUnused() {
    eraseUnshared(_animations);
}

}  // namespace engine

#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of all atlases added so far, by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance() { return immortal<SpriteFrameCache>(); }

    /// Adds the frames of a property-list atlas; a name that is already held keeps its frame. Adding an atlas again
    /// costs nothing, unless frames were dropped, which it restores. The texture is the one that the atlas names,
    /// unless a path is given. False, and reported as missing, when either file cannot be read.
    bool addAtlas(const std::string& plistPath, const std::string& texturePath = {});
    /// The texture of a property-list atlas, whether or not its frames were added; null, and reported, when it cannot
    /// be read.
    static Ref<Texture> loadAtlasTexture(const std::string& plistPath);
    void addFrame(const std::string& name, Ref<SpriteFrame> frame);

    /// Null when there is no such frame.
    SpriteFrame* find(const std::string& name) const;
    /// As `find`, and reports a frame that is missing.
    SpriteFrame* get(const std::string& name) const;

    /// Drops the frames that only the cache holds.
    void removeUnused();
    void clear();

private:
    std::unordered_map<std::string, Ref<SpriteFrame>> _frames;
    std::unordered_set<std::string> _completeAtlases;
};

}  // namespace engine

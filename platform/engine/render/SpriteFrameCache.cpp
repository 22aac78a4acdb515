/*
 * Reads property-list atlases into frames that share their atlas's texture, and hands them out by
 * name. An atlas is noted as complete only after its texture has loaded and its frames are
 * entered, so a failed attempt is tried afresh. Dropping frames must also empty that set, or
 * adding their atlas again would not bring them back.
 */
#include "engine/render/SpriteFrameCache.h"

#include "base/MissingResources.h"
#include "engine/render/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// From "{{x,y},{width,height}}".
std::optional<Rect> parseRect(const char* text) {
    // "{{2,3},{10,20}}" gives 2, 3, 10 and 20: origin (2, 3), size 10 by 20. Numbers after the
    // fourth are ignored.
    const std::vector<float> numbers = PropertyList::numbers(text);
    if (numbers.size() < 4) {
        return std::nullopt;
    }
    return Rect{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

}  // namespace

Ref<Texture> SpriteFrameCache::loadAtlasTexture(const std::string& plistPath) {
    const PropertyList atlas(plistPath);
    const auto textureName = PropertyList::value(PropertyList::value(atlas.root(), "metadata"), "textureFileName");
    if (!textureName) {
        base::reportMissing("atlas", plistPath);
        return nullptr;
    }
    return TextureCache::getInstance().loadBeside(plistPath, textureName.child_value());
}

bool SpriteFrameCache::addAtlas(const std::string& plistPath, const std::string& texturePath) {
    // Returns before `texturePath` is looked at, so a different path changes nothing for a
    // complete atlas.
    if (_completeAtlases.contains(plistPath)) {
        return true;
    }
    const PropertyList atlas(plistPath);
    const pugi::xml_node frames = PropertyList::value(atlas.root(), "frames");
    if (!frames) {
        base::reportMissing("atlas", plistPath);
        return false;
    }
    const auto textureName = PropertyList::value(PropertyList::value(atlas.root(), "metadata"), "textureFileName");
    TextureCache& textures = TextureCache::getInstance();
    const Ref<Texture> texture =
        texturePath.empty() ? textures.loadBeside(plistPath, textureName.child_value()) : textures.load(texturePath);
    if (!texture) {
        return false;
    }
    for (const auto& [name, frame] : PropertyList::entries(frames)) {
        if (const auto rect = parseRect(PropertyList::value(frame, "frame").child_value())) {
            // `emplace` leaves a held name alone, so reading an atlas again restores dropped
            // frames without replacing those still in use.
            _frames.emplace(name, makeRef<SpriteFrame>(texture, *rect));
        }
    }
    _completeAtlases.insert(plistPath);
    return true;
}

void SpriteFrameCache::addFrame(const std::string& name, Ref<SpriteFrame> frame) {
    // Replaces a frame already held under this name, unlike `addAtlas`.
    _frames[name] = std::move(frame);
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second.get();
}

SpriteFrame* SpriteFrameCache::get(const std::string& name) const {
    SpriteFrame* frame = find(name);
    if (!frame) {
        base::reportMissing("frame", name);
    }
    return frame;
}

void SpriteFrameCache::removeUnused() {
    // The set does not tell which atlas a frame came from, so a single dropped frame makes every
    // atlas be read again when next added.
    if (eraseUnshared(_frames) > 0) {
        _completeAtlases.clear();
    }
}

void SpriteFrameCache::clear() {
    _frames.clear();
    _completeAtlases.clear();
}

}  // namespace engine

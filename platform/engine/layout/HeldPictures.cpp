/*
 * Loads the pictures of a layout before its nodes exist and keeps references to their textures.
 * `addLayout` reads the file, adds its atlases, gathers picture and font names from the node tree,
 * and passes each one on to `add`, or directly to `hold` when it is a known sprite frame. `add`
 * chooses the loader by the file's ending.
 */
#include "engine/layout/HeldPictures.h"

#include <algorithm>

#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutFile.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontCache.h"

namespace engine {
namespace {

/// The fields of a node that name pictures, and its key track that does.
constexpr const char* kPictureFields[] = {"image", "pressed", "disabled"};

// Walks the node and all its descendants. Names may repeat in the lists, as `hold` drops
// duplicates.
void collectNames(const LayoutFile& file, base::Json node, std::vector<std::string>& pictures,
                  std::vector<std::string>& fonts) {
    for (const char* field : kPictureFields) {
        if (const std::string name = node[field].asString(); !name.empty()) {
            pictures.push_back(name);
        }
    }
    // Each row of the key track has the picture's name as its second element.
    for (const base::Json row : node["keys"]["image"]) {
        pictures.push_back(row.at(1).asString());
    }
    if (const std::string font = node["font"].asString(); !font.empty()) {
        fonts.push_back(font);
    }
    for (const base::Json child : node["children"]) {
        collectNames(file, child, pictures, fonts);
    }
}

bool endsWith(const std::string& name, const char* ending) {
    return name.ends_with(ending);
}

}  // namespace

void HeldPictures::addLayout(const std::string& path) {
    const LayoutFile file(path);
    if (!file.isValid()) {
        return;
    }
    for (const base::Json atlas : file.root()["atlases"]) {
        add(file.resolve(atlas.asString()));
    }
    std::vector<std::string> pictures;
    // The layout's own font comes first and may be empty; the check for ".fnt" below passes over
    // it then, as over fonts of other kinds.
    std::vector<std::string> fonts{file.root()["font"].asString()};
    collectNames(file, file.root()["root"], pictures, fonts);
    const SpriteFrameCache& frames = SpriteFrameCache::getInstance();
    for (const std::string& name : pictures) {
        // A frame is a part of a larger texture, so the whole texture is held, once for however
        // many frames share it.
        if (SpriteFrame* frame = frames.find(name)) {
            hold(frame->getTexture());
        } else {
            add(file.resolve(name));
        }
    }
    for (const std::string& font : fonts) {
        if (endsWith(font, ".fnt")) {
            add(file.resolve(font));
        }
    }
}

void HeldPictures::add(const std::string& name) {
    // Names without a file end here quietly, among them frames whose atlas is not yet in the frame
    // cache.
    if (name.empty() || !FileUtils::getInstance().fileExists(name)) {
        return;
    }
    if (endsWith(name, ".plist") || endsWith(name, ".atlas")) {
        // Its frames are added when what shows them is built; its texture is held here.
        hold(SpriteFrameCache::loadAtlasTexture(name));
    } else if (endsWith(name, ".fnt")) {
        // The font cache holds its fonts, and each font its page.
        FontCache::getInstance().getBitmap(name);
    } else {
        hold(TextureCache::getInstance().load(name));
    }
}

bool HeldPictures::isReady() const {
    // True when nothing is held, so a layout without pictures does not keep its caller waiting.
    return std::none_of(_textures.begin(), _textures.end(),
                        [](const Ref<Texture>& texture) { return texture->isDecoding(); });
}

void HeldPictures::hold(Ref<Texture> texture) {
    // Keeps each texture once, so `size` counts different textures and not the names that led to
    // them.
    if (texture && std::find(_textures.begin(), _textures.end(), texture) == _textures.end()) {
        _textures.push_back(std::move(texture));
    }
}

}  // namespace engine

#include "engine/render/TextureCache.h"

#include "base/Files.h"
#include "base/MissingResources.h"
#include "engine/files/FileUtils.h"

namespace engine {

Ref<Texture> TextureCache::load(const std::string& name) {
    // Two names of one file, such as one with its search folder and one without, share its texture.
    const FileUtils& files = FileUtils::getInstance();
    const std::string path = files.fullPath(name);
    if (const auto found = _textures.find(path); found != _textures.end()) {
        return found->second;
    }
    Ref<Texture> texture = path.empty() ? nullptr : Texture::createFromEncoded(files.readText(path));
    if (!texture) {
        base::reportMissing("picture", name);
        return nullptr;
    }
    _textures.emplace(path, texture);
    _hasNew = true;
    return texture;
}

Ref<Texture> TextureCache::loadBeside(const std::string& namingFile, const std::string& name) {
    const auto path = base::joinInside(namingFile.substr(0, namingFile.rfind('/') + 1), name);
    if (!path) {
        base::reportMissing("picture", name);
        return nullptr;
    }
    return load(*path);
}

void TextureCache::removeUnused() {
    eraseUnshared(_textures);
}

void TextureCache::clear() {
    _textures.clear();
}

void TextureCache::uploadNew() {
    if (!std::exchange(_hasNew, false)) {
        return;
    }
    for (const auto& [path, texture] : _textures) {
        if (texture->isDecoding()) {
            _hasNew = true;
        } else {
            texture->upload();
        }
    }
}

}  // namespace engine

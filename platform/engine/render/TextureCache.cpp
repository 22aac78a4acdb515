/*
 * Keeps one texture per picture file through two maps: a name leads to a real path, and a real
 * path leads to the texture. Loading fills both maps and raises a flag that new pictures wait.
 * Uploading lowers that flag, starts any outstanding decoding and raises it again while a picture
 * is unfinished, so callers repeat the upload call until nothing is pending.
 */
#include "engine/render/TextureCache.h"

#include <cstdlib>
#include <memory>

#include "base/Files.h"
#include "base/MissingResources.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

/// Without "." or ".." parts, repeated slashes or symbolic links; empty when the file is not there.
std::string canonicalPath(const std::string& path) {
    // With a null buffer, realpath allocates its result with malloc, so the pointer needs free as
    // its deleter.
    const std::unique_ptr<char, void (*)(void*)> resolved(realpath(path.c_str(), nullptr), std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

}  // namespace

Ref<Texture> TextureCache::load(const std::string& name) {
    const FileUtils& files = FileUtils::getInstance();
    if (_searchGeneration != files.getSearchGeneration()) {
        // Another generation may find another file for the same name, so the names go. The
        // textures stay, since real paths do not depend on the search folders.
        _searchGeneration = files.getSearchGeneration();
        _names.clear();
    }
    if (const auto known = _names.find(name); known != _names.end()) {
        // Relies on every remembered path having a texture; `at` would throw otherwise. That is
        // why removeUnused prunes the names as well.
        return _textures.at(known->second);
    }
    const std::string path = canonicalPath(files.fullPath(name));
    if (const auto found = _textures.find(path); !path.empty() && found != _textures.end()) {
        _names.emplace(name, path);
        return found->second;
    }
    Ref<Texture> texture = path.empty() ? nullptr : Texture::createFromEncoded(files.readText(path));
    // A failure enters neither map, so the same name is looked up again on the next request.
    if (!texture) {
        base::reportMissing("picture", name);
        return nullptr;
    }
    _textures.emplace(path, texture);
    _names.emplace(name, path);
    _hasNew = true;
    return texture;
}

Ref<Texture> TextureCache::loadBeside(const std::string& namingFile, const std::string& name) {
    // Keeps the slash: "menu/panel.json" gives "menu/". Without a slash, rfind yields npos, adding
    // 1 wraps to 0, and the folder is empty.
    const auto path = base::joinInside(namingFile.substr(0, namingFile.rfind('/') + 1), name);
    if (!path) {
        base::reportMissing("picture", name);
        return nullptr;
    }
    return load(*path);
}

void TextureCache::removeUnused() {
    if (eraseUnshared(_textures) > 0) {
        erase_if(_names, [this](const auto& entry) { return !_textures.contains(entry.second); });
    }
}

void TextureCache::clear() {
    _textures.clear();
    _names.clear();
}

void TextureCache::uploadNew() {
    // Lowered before the loop, so that a picture still decoding can raise it again for the next
    // call.
    if (!std::exchange(_hasNew, false)) {
        return;
    }
    for (const auto& [path, texture] : _textures) {
        texture->beginDecoding();
        if (texture->isDecoding()) {
            _hasNew = true;
        } else {
            texture->upload();
        }
    }
}

bool TextureCache::isDecoding() const {
    if (!_hasNew) {
        return false;
    }
    for (const auto& [path, texture] : _textures) {
        if (texture->isDecoding()) {
            return true;
        }
    }
    return false;
}

void TextureCache::finishDecoding() {
    if (!_hasNew) {
        return;
    }
    for (const auto& [path, texture] : _textures) {
        texture->beginDecoding();
        texture->decodeHereUnlessStarted();
    }
    // A second pass, so that every picture this thread can decode is done before it blocks on a
    // worker.
    for (const auto& [path, texture] : _textures) {
        texture->waitForPicture();
    }
}

}  // namespace engine

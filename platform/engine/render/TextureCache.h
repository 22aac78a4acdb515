#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// One texture for each picture file, read through the file utilities.
class TextureCache {
public:
    static TextureCache& getInstance() { return immortal<TextureCache>(); }

    /// Null, and reported as missing, when the file is not there or is no picture.
    Ref<Texture> load(const std::string& path);
    /// The picture that another file names, relative to that file's folder, which the name may not leave.
    Ref<Texture> loadBeside(const std::string& namingFile, const std::string& name);
    /// Drops the textures that only the cache holds.
    void removeUnused();
    void clear();
    std::size_t size() const { return _textures.size(); }

    /// Uploads what was loaded and decoded since the last call, so that no picture stalls the frame that first shows
    /// it.
    void uploadNew();

private:
    std::unordered_map<std::string, Ref<Texture>> _textures;
    bool _hasNew = false;
};

}  // namespace engine

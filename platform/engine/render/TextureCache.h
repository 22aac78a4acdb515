#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// One texture for each picture file, read through the file utilities.
class TextureCache {
public:
    static TextureCache& getInstance() { return immortal<TextureCache>(); }

    /// The texture of the file that the name finds, one for each file whatever name finds it. Null, and reported as
    /// missing, when the file is not there or is no picture.
    Ref<Texture> load(const std::string& name);
    /// The picture that another file names, relative to that file's folder, which the name may not leave.
    Ref<Texture> loadBeside(const std::string& namingFile, const std::string& name);
    /// Drops the textures that only the cache holds.
    void removeUnused();
    void clear();
    std::size_t size() const { return _textures.size(); }

    /// Uploads what was loaded since the last call and is ready: made here, or decoded by the workers. A picture that a
    /// worker has yet to finish is left for a later call, or for the first frame that draws it, which decodes it itself
    /// unless a worker has started on it and then waits for that one picture.
    void uploadNew();

private:
    std::unordered_map<std::string, Ref<Texture>> _textures;
    bool _hasNew = false;
};

}  // namespace engine

#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine {

/// One texture for each picture file, read through the file utilities.
class TextureCache {
public:
    static TextureCache& getInstance() { return immortal<TextureCache>(); }

    /// The texture of the file that the name finds, one for each file whatever name finds it: through a search folder
    /// or not, relative or absolute, through a symbolic link. A name asked for before is not looked up again. Null, and
    /// reported as missing, when the file is not there or is no picture.
    Ref<Texture> load(const std::string& name);
    /// The picture that another file names, relative to that file's folder, which the name may not leave.
    Ref<Texture> loadBeside(const std::string& namingFile, const std::string& name);
    /// Drops the textures that only the cache holds.
    void removeUnused();
    void clear();
    std::size_t size() const { return _textures.size(); }

    /// Uploads what was loaded since the last call and is ready: made here, or decoded by the workers. A picture that a
    /// worker has yet to finish is left for a later call, or for the first frame that draws it, which decodes it itself
    /// unless a worker has started on it and then waits for that one picture; a frame that the player sees leaves it
    /// out instead (`Texture::deferPictures`).
    void uploadNew();
    /// Whether a picture that was loaded is still being decoded.
    bool isDecoding() const;
    /// Decodes here each loaded picture that no worker has started on, beside the workers, and waits for the others,
    /// which the next upload then finds ready: for a frame that shows nothing that needs them.
    void finishDecoding();

private:
    /// By the file's real path.
    std::unordered_map<std::string, Ref<Texture>> _textures;
    /// Each name asked for, to the real path of its file.
    std::unordered_map<std::string, std::string> _names;
    /// The file utilities' folders that the names were found through.
    unsigned _searchGeneration = 0;
    bool _hasNew = false;
};

}  // namespace engine

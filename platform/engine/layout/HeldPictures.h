#pragma once

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// Pictures loaded ahead of what shows them: loaded under a scene's shut cover, they are decoded and uploaded before
/// the curtains part, so the boxes and tabs that the scene opens later find them ready. Held, and so kept by the
/// caches, until the holder goes.
class HeldPictures {
public:
    /// Every picture that the layout file can show: its atlases, the picture files that its nodes and their key tracks
    /// name, and the pages of its bitmap fonts. A name that is neither a frame nor a file is left to the layout's
    /// building, which reports it.
    void addLayout(const std::string& path);
    /// A picture file, an atlas (".plist", or ".atlas" for a skeleton's) or a bitmap font (".fnt"), when it is there.
    void add(const std::string& name);
    /// Whether each of them is decoded, so that the next frame uploads it and draws it whole.
    bool isReady() const;
    std::size_t size() const { return _textures.size(); }

private:
    void hold(Ref<Texture> texture);

    std::vector<Ref<Texture>> _textures;
};

}  // namespace engine

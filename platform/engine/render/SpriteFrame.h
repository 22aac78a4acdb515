#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture within a texture.
class SpriteFrame : public RefCounted {
public:
    SpriteFrame(Ref<Texture> texture, const Rect& rect) : _texture(std::move(texture)), _rect(rect) {}

    /// Never null.
    Texture* getTexture() const { return _texture.get(); }
    /// In pixels from the texture's top left.
    const Rect& getRect() const { return _rect; }
    /// The same in shares of the texture.
    Rect getTexCoords() const {
        return Affine::scaling(1 / _texture->getSize().width, 1 / _texture->getSize().height).bounds(_rect);
    }
    /// The picture's size; atlases trim nothing away.
    Size getOriginalSize() const { return _rect.size; }

private:
    Ref<Texture> _texture;
    Rect _rect;
};

}  // namespace engine

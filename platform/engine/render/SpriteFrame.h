#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A picture within a texture, possibly with its transparent margins trimmed away.
class SpriteFrame : public RefCounted {
public:
    SpriteFrame(Ref<Texture> texture, const Rect& rect) : SpriteFrame(std::move(texture), rect, rect.size, {}) {}
    SpriteFrame(Ref<Texture> texture, const Rect& rect, Size originalSize, Vec2 trimOffset)
        : _texture(std::move(texture)), _rect(rect), _originalSize(originalSize), _trimOffset(trimOffset) {}

    /// Never null.
    Texture* getTexture() const { return _texture.get(); }
    /// In pixels from the texture's top left.
    const Rect& getRect() const { return _rect; }
    /// The size before trimming.
    Size getOriginalSize() const { return _originalSize; }
    /// From the bottom left of the untrimmed picture to the bottom left of what was kept.
    Vec2 getTrimOffset() const { return _trimOffset; }

private:
    Ref<Texture> _texture;
    Rect _rect;
    Size _originalSize;
    Vec2 _trimOffset;
};

}  // namespace engine

#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose picture is drawn by capturing nodes. The whole design area is stretched over its pixels, whatever
/// their number. The texture itself is upside down; this sprite shows it upright.
class RenderTexture : public Sprite {
public:
    static Ref<RenderTexture> create(int widthPixels, int heightPixels);
    RenderTexture(int widthPixels, int heightPixels);
    RenderTexture(const RenderTexture&) = delete;
    ~RenderTexture() override;

    /// Clears the texture and draws `node` into it at once, even when it is hidden, as if its parent's space were
    /// `parentToWorld`. Not from within `draw`. Without a window it does nothing. Gives the part of the design area
    /// that may hold more than the clear colour now: empty when nothing was drawn.
    Rect capture(Node& node, Color clearColor, const Affine& parentToWorld = {});
    /// The upright picture; empty without a window.
    Image readPixels();

private:
    bool bindFrameBuffer();

    Ref<Texture> _target;
    unsigned _frameBuffer = 0;
    unsigned _context = 0;
};

}  // namespace engine

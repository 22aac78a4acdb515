#pragma once

#include <span>
#include <vector>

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
    /// that may hold more than the clear colour now: empty when nothing was drawn. `drawnParts`, when given, takes the
    /// parts that make up that area, one for each quad drawn, which may overlap.
    Rect capture(Node& node, Color clearColor, const Affine& parentToWorld = {},
                 std::vector<Rect>* drawnParts = nullptr);
    /// Shows the texture only through blocks of its pixels that hold each of `drawnParts` (in the design area, as
    /// `capture` gives them), widened to whole pixels and one beyond, so that filtering reaches no further than when
    /// it is shown whole; hidden when there are none. For a texture whose clear colour changes nothing where it is
    /// drawn, this leaves the picture as it was, and the parts drawn far apart are drawn each in its own blocks
    /// rather than in one box that spans the screen between them.
    void showOnly(std::span<const Rect> drawnParts);
    /// The upright picture; empty without a window.
    Image readPixels();

private:
    bool bindFrameBuffer();

    struct Run {
        int firstColumn;
        int endColumn;
        int firstRow;
        int endRow;
    };

    // Kept from frame to frame so that showing only parts allocates nothing.
    std::vector<bool> _shownBlocks;
    std::vector<Run> _shownRuns;
    std::vector<Rect> _shownShares;
    Ref<Texture> _target;
    unsigned _frameBuffer = 0;
    unsigned _context = 0;
};

}  // namespace engine

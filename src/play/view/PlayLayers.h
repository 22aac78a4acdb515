#pragma once

#include <vector>

#include "core/Preference.h"
#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/render/BlendFunc.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine
namespace water {
class RippleSprite;
}
struct PlayNodes;

/// The off-screen layers of the play. They let the background ripple and the buds dim as one, and they keep large
/// screens fast: the effect level decides how many pixels each gets.
class PlayLayers {
public:
    PlayLayers(const PlayNodes& nodes, engine::Node& background, Preference::EffectLevel level);

    water::RippleSprite& ripple() const { return *_ripple; }

    /// Draws each layer into its texture. Needed once for every frame that is drawn.
    void capture() const;

private:
    struct Layer {
        engine::Node* source;
        engine::Ref<engine::RenderTexture> texture;
        engine::Color clearColor;
        /// Its clear colour changes nothing where it is drawn, so it shows only where its capture drew, and costs
        /// nothing while it is empty.
        bool showsOnlyWhatIsDrawn;
    };

    /// Hides `source` and puts a sprite of that many pixels in its place.
    engine::RenderTexture& createRenderTexture(engine::Node& source, engine::Size pixels, engine::BlendFunc blend);
    void addRipple(const engine::Node& back, engine::RenderTexture& background);
    /// While the water is calm the background shows itself in place of the ripple, and is not captured.
    bool showsBackgroundItself() const;

    /// Each comes before the layer that shows it.
    std::vector<Layer> _layers;
    // Kept from frame to frame so that a capture allocates nothing.
    mutable std::vector<engine::Rect> _drawnParts;
    engine::Ref<water::RippleSprite> _ripple;
    /// Whether the background lands on the same pixels as its capture shown one to one, since nothing captures the
    /// stage around it at a lower resolution.
    bool _isBackgroundOnScreenPixels = false;
};

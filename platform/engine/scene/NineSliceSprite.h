#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Widths of a picture's borders, in its pixels.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A sprite whose borders keep their size while its middle stretches to the content size. The borders shrink
/// together when the content is too small for them; with none it is a plain sprite.
class NineSliceSprite : public Sprite {
public:
    static Ref<NineSliceSprite> create();

    Insets getInsets() const { return _insets; }
    void setInsets(Insets insets) { _insets = insets; }
    /// Sets the borders from the middle part of the current picture, measured from its top left.
    void setCapInsets(const Rect& middle);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    Ref<Node> cloneSelf() const override;

private:
    Insets _insets;
};

}  // namespace engine

#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that starts as large as the design area.
class Layer : public Node {
public:
    static Ref<Layer> create();
    Layer();

protected:
    Ref<Node> cloneSelf() const override;
};

/// A layer filled with its colour and opacity, which its children do not take on.
class ColorLayer : public Layer {
public:
    /// The colour's alpha becomes the opacity.
    static Ref<ColorLayer> create(Color color);
    static Ref<ColorLayer> create(Color color, Size size);

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    Ref<Node> cloneSelf() const override;
};

}  // namespace engine

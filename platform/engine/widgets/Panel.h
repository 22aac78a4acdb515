#pragma once

#include <vector>

#include "engine/widgets/Picture.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A container with an optional background: a colour or a gradient, and a picture over it.
class Panel : public Widget {
public:
    static Ref<Panel> create();

    /// Either replaces the other.
    void setBackgroundColor(Color color);
    /// From the left edge to the right, through stops in rising order.
    void setBackgroundGradient(std::vector<ColorStop> across);
    void setBackgroundImage(const std::string& picture, PictureSource source = PictureSource::Any);

    Picture* getRenderer() override { return &_background; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    Ref<Node> cloneSelf() const override;

private:
    Picture _background;
    Color _backgroundColor = kTransparent;
    std::vector<ColorStop> _backgroundAcross;
};

}  // namespace engine

#pragma once

#include "engine/widgets/Picture.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A container with an optional background: a colour, and a picture over it.
class Panel : public Widget {
public:
    static Ref<Panel> create();

    void setBackgroundColor(Color color) { _backgroundColor = color; }
    void setBackgroundImage(const std::string& picture, PictureSource source = PictureSource::Any);

    Picture* getRenderer() override { return &_background; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    Ref<Node> cloneSelf() const override;

private:
    Picture _background;
    Color _backgroundColor = kTransparent;
};

}  // namespace engine

#pragma once

#include "engine/widgets/Picture.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// A picture. It is as large as the picture until it is given a size, which every later picture then fills.
class ImageView : public Widget {
public:
    static Ref<ImageView> create(const std::string& picture = {}, PictureSource source = PictureSource::Any);
    ImageView();

    /// A missing picture is reported and shown as nothing; an empty name just clears the view.
    void loadTexture(const std::string& picture, PictureSource source = PictureSource::Any);
    void setPicture(Ref<SpriteFrame> picture, std::string name);
    /// As it was asked for.
    const std::string& getPictureName() const { return _pictureName; }
    Size getPictureSize() const;

    void setContentSize(Size size) override;
    /// Makes the view follow the size of its picture again.
    void useNaturalSize();
    void setNineSliceEnabled(bool enabled) { _sprite.setSliced(enabled); }
    /// The part of the present picture that stretches, measured from its top left.
    void setCapInsets(const Rect& middle);

    Picture* getRenderer() override { return &_sprite; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    Ref<Node> cloneSelf() const override;

    void drawPicture(Ref<SpriteFrame> picture, Renderer& renderer, const Affine& toWorld, Color tint);
    const Ref<SpriteFrame>& getPicture() const { return _picture; }

private:
    Picture _sprite;
    Ref<SpriteFrame> _picture;
    std::string _pictureName;
    bool _hasOwnSize = false;
};

}  // namespace engine

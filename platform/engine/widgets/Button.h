#pragma once

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"

namespace engine {

/// An image view with a title and with pictures for being pressed and disabled. Where such a picture is not given,
/// the normal one is darkened.
class Button : public ImageView {
public:
    static Ref<Button> create();
    Button();

    /// An empty name leaves that state without a picture of its own. `loadTexture` changes only the normal one.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = {},
                      PictureSource source = PictureSource::Any);
    void setStatePictures(Ref<SpriteFrame> pressed, Ref<SpriteFrame> disabled);

    /// The highlighted bright style: the button keeps its pressed picture, as a chosen tab does, whatever touches it.
    bool isHighlighted() const { return _isHighlighted; }
    void setHighlighted(bool highlighted) { _isHighlighted = highlighted; }

    const std::string& getTitleText() const { return _title.getString(); }
    void setTitleText(std::string text) { _title.setString(std::move(text)); }
    /// For the title's font and colours. The button sizes and places it.
    Text& getTitle() { return _title; }
    /// From the button's centre.
    void setTitleOffset(Vec2 offset) { _titleOffset = offset; }

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    Ref<Node> cloneSelf() const override;

private:
    Ref<SpriteFrame> _pressedPicture;
    Ref<SpriteFrame> _disabledPicture;
    Text _title;
    Vec2 _titleOffset;
    bool _isHighlighted = false;
};

}  // namespace engine

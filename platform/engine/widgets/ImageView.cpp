/*
 * Shows one picture through `_sprite`, stretched to the content size on each draw. The view takes
 * the size of each new picture until `setContentSize` marks the size as its own, and
 * `useNaturalSize` lifts that mark.
 */
#include "engine/widgets/ImageView.h"

namespace engine {

Ref<ImageView> ImageView::create(const std::string& picture, PictureSource source) {
    auto view = makeRef<ImageView>();
    view->loadTexture(picture, source);
    return view;
}

ImageView::ImageView() {
    setAnchorPoint({0.5, 0.5});
}

Ref<Node> ImageView::cloneSelf() const {
    return makeRef<ImageView>(*this);
}

void ImageView::loadTexture(const std::string& picture, PictureSource source) {
    setPicture(loadPicture(picture, source), picture);
}

void ImageView::setPicture(Ref<SpriteFrame> picture, std::string name) {
    _picture = std::move(picture);
    _pictureName = std::move(name);
    _sprite.setSpriteFrame(_picture);
    if (!_hasOwnSize) {
        useNaturalSize();
    }
}

Size ImageView::getPictureSize() const {
    return _picture ? _picture->getOriginalSize() : Size();
}

void ImageView::setContentSize(Size size) {
    _hasOwnSize = true;
    Widget::setContentSize(size);
}

void ImageView::useNaturalSize() {
    _hasOwnSize = false;
    // Goes to the base setter, because the view's own override would set `_hasOwnSize` again.
    Widget::setContentSize(getPictureSize());
}

void ImageView::setCapInsets(const Rect& middle) {
    _sprite.setCapInsets(middle);
    _sprite.setBorders(_sprite.getInsets());
}

void ImageView::draw(Renderer& renderer, const Affine& toWorld) {
    drawPicture(_picture, renderer, toWorld, kWhite);
}

void ImageView::drawPicture(Ref<SpriteFrame> picture, Renderer& renderer, const Affine& toWorld, Color tint) {
    // `_picture` stays untouched, so a subclass can draw another frame without changing what
    // `getPictureSize` reports.
    _sprite.setSpriteFrame(std::move(picture));
    _sprite.fill(getContentSize());
    drawOwned(_sprite, renderer, toWorld, tint);
}

}  // namespace engine

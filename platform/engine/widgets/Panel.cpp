/*
 * Paints a flat colour or a gradient, then the picture, over the panel's whole content size. The
 * two colour setters each reset the other's state, so `draw` needs no mode to choose between them.
 * The picture is independent of both.
 */
#include "engine/widgets/Panel.h"

#include "engine/render/Renderer.h"

namespace engine {

Ref<Panel> Panel::create() {
    return makeRef<Panel>();
}

Ref<Node> Panel::cloneSelf() const {
    return makeRef<Panel>(*this);
}

void Panel::setBackgroundColor(Color color) {
    _backgroundColor = color;
    _backgroundAcross.clear();
}

void Panel::setBackgroundGradient(std::vector<ColorStop> across) {
    _backgroundColor = kTransparent;
    _backgroundAcross = std::move(across);
}

void Panel::setBackgroundImage(const std::string& picture, PictureSource source) {
    _background.setSpriteFrame(loadPicture(picture, source));
}

void Panel::draw(Renderer& renderer, const Affine& toWorld) {
    const Material plain{.globalZOrder = getGlobalZOrder()};
    const Size size = getContentSize();
    if (const Color color = _backgroundColor * getDisplayedColor(); color.a > 0) {
        renderer.addRect(plain, toWorld, {{}, size}, {}, color);
    }
    // Each pair of neighbouring stops makes one strip, so fewer than two stops paint nothing. At
    // width 200, stops at 0.25 and 0.75 cover 50 to 150, and the rest stays unpainted.
    for (std::size_t stop = 1; stop < _backgroundAcross.size(); ++stop) {
        const ColorStop& left = _backgroundAcross[stop - 1];
        const ColorStop& right = _backgroundAcross[stop];
        const Rect area(left.at * size.width, 0, (right.at - left.at) * size.width, size.height);
        renderer.addRectAcross(plain, toWorld, area, left.color * getDisplayedColor(),
                               right.color * getDisplayedColor());
    }
    if (_background.getSpriteFrame()) {
        // Fitted on each draw, as the panel may have been resized since.
        _background.fill(getContentSize());
        drawOwned(_background, renderer, toWorld);
    }
}

}  // namespace engine

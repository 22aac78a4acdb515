#include "engine/widgets/Panel.h"

#include "engine/render/Renderer.h"

namespace engine {

Ref<Panel> Panel::create() {
    return makeRef<Panel>();
}

Ref<Node> Panel::cloneSelf() const {
    return makeRef<Panel>(*this);
}

void Panel::setBackgroundImage(const std::string& picture, PictureSource source) {
    _background.setSpriteFrame(loadPicture(picture, source));
}

void Panel::draw(Renderer& renderer, const Affine& toWorld) {
    if (const Color color = _backgroundColor * getDisplayedColor(); color.a > 0) {
        renderer.addRect({.globalZOrder = getGlobalZOrder()}, toWorld, {{}, getContentSize()}, {}, color);
    }
    if (_background.getSpriteFrame()) {
        _background.fill(getContentSize());
        drawOwned(_background, renderer, toWorld);
    }
}

}  // namespace engine

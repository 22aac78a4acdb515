/*
 * Provides a node sized to the design area and a variant that fills its content with one colour.
 * Cloning goes through the copy constructors, so a copy keeps its size instead of returning to the
 * design size.
 */
#include "engine/scene/Layer.h"

#include "engine/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

Ref<Layer> Layer::create() {
    return makeRef<Layer>();
}

Layer::Layer() {
    Node::setContentSize(Director::getInstance().getDesignSize());
}

Ref<Node> Layer::cloneSelf() const {
    return makeRef<Layer>(*this);
}

Ref<ColorLayer> ColorLayer::create(Color color) {
    return create(color, Director::getInstance().getDesignSize());
}

Ref<ColorLayer> ColorLayer::create(Color color, Size size) {
    auto layer = makeRef<ColorLayer>();
    layer->setContentSize(size);
    layer->setColorAndOpacity(color);
    layer->setCascadeColorEnabled(false);
    layer->setCascadeOpacityEnabled(false);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    // The displayed colour includes what the layer's own ancestors pass down; the switched-off
    // cascades affect only its children.
    renderer.addRect({.globalZOrder = getGlobalZOrder()}, toWorld, {{}, getContentSize()}, {}, getDisplayedColor());
}

Ref<Node> ColorLayer::cloneSelf() const {
    return makeRef<ColorLayer>(*this);
}

}  // namespace engine

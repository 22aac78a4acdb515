/*
 * Draws parts of the scene into textures and shows these in place of the parts themselves. The
 * constructor hides each source and adds its texture at the same z-order; capture then refreshes
 * the textures in the order in which they were added. The background is special: its texture feeds
 * the ripple sprite, and it may show itself directly while the water is calm.
 */
#include "play/view/PlayLayers.h"

#include "engine/render/RenderTexture.h"
#include "play/effects/ripple/RippleSprite.h"
#include "play/view/PlayNodes.h"
#include "scenes/helpers/UIUtils.h"

using namespace engine;

namespace {

constexpr float kWidestFullResolution = 2000;
constexpr float kRippleColumns = 100;
constexpr int kBudOpacity = 100;

}  // namespace

PlayLayers::PlayLayers(const PlayNodes& nodes, Node& background, Preference::EffectLevel level) {
    const Size screen = UIUtils::getScreenRealSize();
    const bool isHigh = level == Preference::EffectLevel_High;

    // Has to come first, because capture takes the front layer for the background.
    addRipple(*nodes.back, createRenderTexture(background, screen, kNoBlend));
    const Size budPixels = level == Preference::EffectLevel_Low ? screen / 2 : screen;
    createRenderTexture(*nodes.budLayer, budPixels, kPremultipliedBlend).setOpacity(kBudOpacity);
    for (Node* light : {nodes.lightBelowFlowers, nodes.lightAboveFlowers}) {
        // On a screen 1920 wide, the lights get 960 pixels across at the high level and 480
        // otherwise.
        createRenderTexture(*light, isHigh ? screen / 2 : screen / 4, kAdditiveBlend);
    }
    _isBackgroundOnScreenPixels = isHigh && screen.width <= kWidestFullResolution;
    // Added last, so that the stage is captured after the layers before it have been refreshed.
    if (!_isBackgroundOnScreenPixels) {
        createRenderTexture(*nodes.stage, screen / 2, kNoBlend);
    }
}

RenderTexture& PlayLayers::createRenderTexture(Node& source, Size pixels, BlendFunc blend) {
    const auto texture = RenderTexture::create(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    texture->setName(source.getName() + "_capture");
    texture->setBlendFunc(blend);
    texture->setAnchorPoint({0, 0});
    if (Node* parent = source.getParent()) {
        // Every parent here spans the screen.
        texture->setContentSize(parent->getContentSize());
        parent->addChild(texture, source.getLocalZOrder());
    }
    source.setVisible(false);
    // Black adds nothing under additive blending, and transparent changes nothing under
    // premultiplied blending. Without blending the whole texture covers what lies below, so it
    // cannot be limited to the drawn parts.
    _layers.push_back({&source, texture, blend == kPremultipliedBlend ? kTransparent : kBlack, blend != kNoBlend});
    // The entry in _layers holds a reference to the texture, which keeps this result valid when
    // the vector grows.
    return *texture;
}

// The grid has square cells: 1920 pixels across give steps of 19.2. The scale brings texture
// pixels to design units, so a design width of 1280 gives 1280 / 1920, times the scale of the back
// node.
void PlayLayers::addRipple(const Node& back, RenderTexture& background) {
    const Size pixels = background.getTexture()->getSize();
    const Size design = UIUtils::getScreenDesignSize();
    const float gridStep = pixels.width / kRippleColumns;
    _ripple = water::RippleSprite::create(background.getTexture(), Rect({}, pixels), gridStep, gridStep);
    _ripple->setBlendFunc(kNoBlend);
    _ripple->setAnchorPoint(back.getAnchorPoint());
    _ripple->setPosition(back.getPosition());
    // A render texture is upside down.
    _ripple->setScale(design.width / pixels.width * back.getScaleX(),
                      -design.height / pixels.height * back.getScaleY());
    _ripple->scheduleUpdate();
    // The ripple shows this texture, so its own sprite would only draw the background a second
    // time.
    background.setVisible(false);
    if (Node* parent = back.getParent()) {
        parent->addChild(_ripple, back.getLocalZOrder());
    }
}

bool PlayLayers::showsBackgroundItself() const {
    return _isBackgroundOnScreenPixels && _ripple->getSurface().isCalm();
}

void PlayLayers::capture() const {
    // The background's layer comes first.
    const bool skipsBackground = showsBackgroundItself();
    // Set anew for every frame, so that exactly one of background and ripple is visible as the
    // water stirs and calms.
    _layers.front().source->setVisible(skipsBackground);
    _ripple->setVisible(!skipsBackground);
    for (const Layer& layer : _layers) {
        if (skipsBackground && &layer == &_layers.front()) {
            continue;
        }
        const Node* parent = layer.source->getParent();
        if (layer.showsOnlyWhatIsDrawn && (parent == nullptr || layer.source->getChildren().empty())) {
            // Hidden, or the texture would go on showing what was captured before the layer became
            // empty.
            layer.texture->setVisible(false);
            continue;
        }
        if (parent == nullptr) {
            continue;
        }
        // All layers share the list of drawn parts, so showOnly must use it before the next
        // capture.
        layer.texture->capture(*layer.source, layer.clearColor, parent->getNodeToWorldTransform(), &_drawnParts);
        if (layer.showsOnlyWhatIsDrawn) {
            layer.texture->showOnly(_drawnParts);
        }
    }
}

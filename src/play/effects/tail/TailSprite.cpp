#include "play/effects/tail/TailSprite.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "core/RGame.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

using engine::Vec2;

engine::Ref<TailSprite> TailSprite::create(const std::string& flowerTag) {
    return engine::makeInitialised<TailSprite>(flowerTag);
}

bool TailSprite::init(const std::string& flowerTag) {
    resetTailSprite();
    _flowerTag = flowerTag;
    engine::SpriteFrameCache::getInstance().addAtlas(RGame::getInstance()->getDocumentDir() + "MusicPlayer/flower/" +
                                                     flowerTag + ".plist");
    const engine::Size screen = engine::Director::getInstance().getFrameSize();
    const engine::Size design = engine::Director::getInstance().getDesignSize();
    _aspectFactor = (screen.width * design.height) / (screen.height * design.width);
    return true;
}

void TailSprite::addToScene(engine::Node& tailLayer, const std::string& kind, std::vector<Vec2> points) {
    generateFlowerCurve(_flowerTag + (kind == "long" ? "/long_flower_line.png" : "/turn_flower_line.png"),
                        std::move(points));
    tailLayer.addChild(this);
}

void TailSprite::transToBloom(engine::Node& bloomLayer) {
    removeFromParent();
    bloomLayer.addChild(this);
}

void TailSprite::resetTailSprite() {
    _band = nullptr;
    _path = {};
    _strip.clear();
}

void TailSprite::generateFlowerCurve(const std::string& frameName, std::vector<Vec2> points) {
    resetTailSprite();
    _path = TailPath(std::move(points));
    _band = engine::SpriteFrameCache::getInstance().get(frameName);
    if (_band && _path.getPoints().size() >= 2) {
        MakeStrip();
    }
}

void TailSprite::MakeStrip() {
    const std::vector<Vec2>& points = _path.getPoints();
    const float halfWidth = _band->getOriginalSize().width / 2;
    const engine::Rect picture = _band->getTexCoords();
    for (std::size_t pair = 0; pair < points.size(); ++pair) {
        // The band starts at the second point: the first pair lies there too, the other way round.
        const std::size_t at = std::max<std::size_t>(pair, 1);
        const Vec2 offset =
            (points[at] - points[at - 1]).normalized().perpendicular() * (pair == 0 ? -halfWidth : halfWidth);
        const float v = engine::mix(picture.minY(), picture.maxY(),
                                    static_cast<float>(pair) / static_cast<float>(points.size() - 1));
        _strip.push_back({points[at] + offset, {picture.minX(), v}});
        _strip.push_back({points[at] - offset, {picture.maxX(), v}});
    }
}

void TailSprite::draw(engine::Renderer& renderer, const engine::Affine& toWorld) {
    if (!_strip.empty() && getDisplayedOpacity() > 0) {
        // Clipped to the band's own bounds, so that what it is drawn into knows where it drew.
        Vec2 low = _strip.front().position;
        Vec2 high = low;
        for (const Vertex& vertex : _strip) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
        renderer.pushClip(toWorld.bounds({low, {high.x - low.x, high.y - low.y}}));
        renderer.addCustom({.texture = _band->getTexture(), .globalZOrder = getGlobalZOrder()}, toWorld,
                           [this] { onDraw(); });
        renderer.popClip();
    }
}

void TailSprite::onDraw() const {
    glEnableVertexAttribArray(engine::kPositionAttribute);
    glEnableVertexAttribArray(engine::kTexCoordAttribute);
    glVertexAttribPointer(engine::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &_strip.front().position);
    glVertexAttribPointer(engine::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &_strip.front().texCoord);
    glVertexAttrib4f(engine::kColorAttribute, 1, 1, 1, static_cast<float>(getDisplayedOpacity()) / engine::kOpaque);
    const std::size_t first = 2 * _path.getCursor();
    glDrawArrays(GL_TRIANGLE_STRIP, static_cast<GLint>(first), static_cast<GLsizei>(_strip.size() - first));
    engine::disableAttributeArrays();
}

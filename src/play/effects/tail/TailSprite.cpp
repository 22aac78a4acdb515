#include "play/effects/tail/TailSprite.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "core/RGame.h"
#include "engine/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

using engine::Vec2;

namespace {

/// A pair left out of drawing lies this close to where the chord past it puts it, in points.
constexpr float kChordSpread = 1.0f / 64;
/// A chord across a bend is shorter on the inner side, and its triangles then shift the picture along the band by
/// about a quarter of the difference: at most this much, in points.
constexpr float kChordShift = 1.0f / 16;
/// Keeps the search for chords short on a straight band.
constexpr std::size_t kMostPairsPerChord = 32;

}  // namespace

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
    _drawnPairs.clear();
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
    // A path has a point every fraction of a point, and a triangle costs far more than the pixels it covers. The
    // picture runs evenly along the pairs, so a chord through fewer of them shows it as the whole strip does, as long
    // as the pairs left out lie on it.
    const std::size_t pairs = points.size();
    _drawnPairs = {0, 1};
    for (std::size_t first = 1; first + 1 < pairs;) {
        std::size_t last = first + 1;
        while (last + 1 < pairs && last + 1 - first <= kMostPairsPerChord && liesOnChord(first, last + 1)) {
            ++last;
        }
        _drawnPairs.push_back(static_cast<std::uint32_t>(last));
        first = last;
    }
}

bool TailSprite::liesOnChord(std::size_t first, std::size_t last) const {
    const auto vertex = [this](std::size_t pair, std::size_t side) { return _strip[2 * pair + side].position; };
    const float shortfall = vertex(last, 0).distance(vertex(first, 0)) - vertex(last, 1).distance(vertex(first, 1));
    if (!(std::abs(shortfall) / 4 <= kChordShift)) {
        return false;
    }
    for (std::size_t pair = first + 1; pair < last; ++pair) {
        const float share = static_cast<float>(pair - first) / static_cast<float>(last - first);
        for (std::size_t side = 0; side < 2; ++side) {
            const Vec2 onChord = vertex(first, side) + (vertex(last, side) - vertex(first, side)) * share;
            if (!(vertex(pair, side).distance(onChord) <= kChordSpread)) {
                return false;
            }
        }
    }
    return true;
}

void TailSprite::draw(engine::Renderer& renderer, const engine::Affine& toWorld) {
    const std::size_t cursor = _path.getCursor();
    if (_strip.empty() || cursor >= _path.getPoints().size() || getDisplayedOpacity() == 0) {
        return;
    }
    // From the cursor's own pair, on through the drawn pairs after it.
    _drawn.assign({_strip[2 * cursor], _strip[2 * cursor + 1]});
    for (auto pair = std::upper_bound(_drawnPairs.begin(), _drawnPairs.end(), cursor); pair != _drawnPairs.end();
         ++pair) {
        _drawn.push_back(_strip[2 * *pair]);
        _drawn.push_back(_strip[2 * *pair + 1]);
    }
    // Clipped to the band's own bounds, so that what it is drawn into knows where it drew.
    Vec2 low = _drawn.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : _drawn) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    renderer.pushClip(toWorld.bounds({low, {high.x - low.x, high.y - low.y}}));
    renderer.addCustom({.texture = _band->getTexture(), .globalZOrder = getGlobalZOrder()}, toWorld,
                       [this] { onDraw(); });
    renderer.popClip();
}

void TailSprite::onDraw() const {
    glEnableVertexAttribArray(engine::kPositionAttribute);
    glEnableVertexAttribArray(engine::kTexCoordAttribute);
    glVertexAttribPointer(engine::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &_drawn.front().position);
    glVertexAttribPointer(engine::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &_drawn.front().texCoord);
    glVertexAttrib4f(engine::kColorAttribute, 1, 1, 1, static_cast<float>(getDisplayedOpacity()) / engine::kOpaque);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(_drawn.size()));
    engine::disableAttributeArrays();
}

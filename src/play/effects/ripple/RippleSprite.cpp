#include "play/effects/ripple/RippleSprite.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace water {
namespace {
constexpr double kStepSeconds = 1.0 / 45;
/// A linearly filtered 8-bit channel changes by at most the shift in texels times its largest step between
/// neighbouring texels, 255: a shift of under 1/512 of a texel moves it by less than half a step, so that rounding
/// alone can tell the picture at rest from the shifted one.
constexpr float kStillShiftTexels = 1.0f / 512;
}  // namespace

engine::Ref<RippleSprite> RippleSprite::create(engine::Texture* texture, const engine::Rect& rect, float gridStepX,
                                               float gridStepY) {
    return engine::makeInitialised<RippleSprite>(texture, rect, gridStepX, gridStepY);
}

bool RippleSprite::init(engine::Texture* texture, const engine::Rect& rect, float gridStepX, float gridStepY) {
    setTexture(texture, rect);
    _surface = RippleSurface(rect.size, {std::max(1.0f, gridStepX), std::max(1.0f, gridStepY)});
    _meshColor = getDisplayedColor();
    buildMesh(rect, texture->getSize());
    _restTexCoords = _mesh.texCoords;
    sortCells();
    return true;
}

void RippleSprite::buildMesh(const engine::Rect& rect, engine::Size textureSize) {
    for (int row = 0; row <= _surface.getRows(); ++row) {
        for (int column = 0; column <= _surface.getColumns(); ++column) {
            const engine::Vec2 fromTop = _surface.positionOf(row, column);
            const engine::Vec2 texel = rect.origin + fromTop;
            _mesh.addVertex({fromTop.x, rect.size.height - fromTop.y},
                            {texel.x / textureSize.width, texel.y / textureSize.height}, Cv4::from(_meshColor));
            if (row < _surface.getRows() && column < _surface.getColumns()) {
                const std::size_t here = _surface.indexOf(row, column);
                const std::size_t below = _surface.indexOf(row + 1, column);
                _mesh.addTriangle(here, below, below + 1);
                _mesh.addTriangle(here, below + 1, here + 1);
            }
        }
    }
}

void RippleSprite::update(float seconds) {
    _secondsSinceStep += seconds;
    if (_secondsSinceStep < kStepSeconds) {
        return;
    }
    _secondsSinceStep = 0;
    if (!_surface.isCalm()) {
        _surface.step(_restTexCoords, _mesh.texCoords);
        _texCoordsChanged = true;
        sortCells();
    }
    if (_meshColor != getDisplayedColor()) {
        _meshColor = getDisplayedColor();
        std::fill(_mesh.colors.begin(), _mesh.colors.end(), Cv4::from(_meshColor));
        _colorsChanged = true;
    }
}

void RippleSprite::sortCells() {
    const engine::Size texels = getTexture()->getSize();
    _cells.sort(_surface, _restTexCoords, _mesh.texCoords,
                {kStillShiftTexels / texels.width, kStillShiftTexels / texels.height});
    _trianglesChanged = true;
}

void RippleSprite::doTouch(engine::Vec2 point, float depth, float radius) {
    const engine::Vec2 local = getNodeToParentTransform().inverse().apply(point);
    _surface.dent({local.x, getContentSize().height - local.y}, depth, radius);
}

void RippleSprite::draw(engine::Renderer& renderer, const engine::Affine& toWorld) {
    const engine::Rect content({}, getContentSize());
    if (_surface.isCalm()) {
        // Still water is the plain picture: two triangles in place of thousands.
        renderer.addRect(getMaterial(), toWorld, content, getSpriteFrame()->getTexCoords(), _meshColor);
        return;
    }
    // The grid's last row and column may lie beyond the picture, measured from its top left, with y down.
    const engine::Rect picture = getSpriteFrame()->getRect();
    const engine::Size texels = getTexture()->getSize();
    const auto fromTop = [&](const CellBlock& block) {
        const engine::Vec2 first = _surface.positionOf(block.firstRow, block.firstColumn);
        const engine::Vec2 end = _surface.positionOf(block.endRow, block.endColumn);
        return engine::Rect(first, {end.x - first.x, end.y - first.y}).intersection(content);
    };
    const auto inNode = [&](const engine::Rect& area) {
        return engine::Rect(area.minX(), content.size.height - area.maxY(), area.size.width, area.size.height);
    };
    for (const CellBlock& block : _cells.getStillBlocks()) {
        const engine::Rect area = fromTop(block);
        const engine::Rect texCoords(
            {(picture.minX() + area.minX()) / texels.width, (picture.minY() + area.minY()) / texels.height},
            {area.size.width / texels.width, area.size.height / texels.height});
        renderer.addRect(getMaterial(), toWorld, inNode(area), texCoords, _meshColor);
    }
    if (_cells.getMovingBounds().isEmpty()) {
        return;
    }
    renderer.pushClip(toWorld.bounds(inNode(fromTop(_cells.getMovingBounds()))));
    // Water at full brightness needs no colour for each vertex: that is much of the work of its many triangles.
    renderer.addCustom(
        getMaterial(), toWorld, [this] { onDraw(); }, _meshColor == engine::kWhite);
    renderer.popClip();
}

void RippleSprite::onDraw() {
    if (!std::exchange(_meshSubmitted, true)) {
        _buffers.submitPos(_mesh.positions, GL_STATIC_DRAW);
        _texCoordsChanged = _colorsChanged = _trianglesChanged = true;
    }
    if (std::exchange(_trianglesChanged, false)) {
        _buffers.submitIndex(_cells.getMovingTriangles(), GL_DYNAMIC_DRAW);
    }
    if (std::exchange(_texCoordsChanged, false)) {
        _buffers.submitTexCoord(_mesh.texCoords, GL_DYNAMIC_DRAW);
    }
    if (std::exchange(_colorsChanged, false)) {
        _buffers.submitColor(_mesh.colors, GL_DYNAMIC_DRAW);
    }
    _buffers.draw();
}

}  // namespace water

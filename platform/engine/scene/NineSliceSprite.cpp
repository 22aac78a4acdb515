/*
 * Draws a sprite as a grid of three by three patches. Each axis is cut into bands twice with the
 * same borders, once over the picture and once over the content, and matching cells are paired, so
 * corners keep their size while the middle stretches.
 */
#include "engine/scene/NineSliceSprite.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Where the three bands along one side begin and end.
std::array<float, 4> bandEdges(float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders of 20 and 40 on a length of 30 shrink by 0.5, giving edges 0, 10, 10, 30 and an
    // empty middle band.
    const float shrink = borders > length && borders > 0 ? length / borders : 1;
    return {0, firstBorder * shrink, length - lastBorder * shrink, length};
}

Rect cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, std::size_t column, std::size_t row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

Ref<NineSliceSprite> NineSliceSprite::create() {
    return makeRef<NineSliceSprite>();
}

void NineSliceSprite::setCapInsets(const Rect& middle) {
    if (!getSpriteFrame() || middle.size.isEmpty()) {
        _insets = {};
        return;
    }
    // For a 100 by 60 picture, a middle at (20, 10) sized 50 by 30 gives left 20, top 10, right
    // 30, bottom 20. A later frame does not recompute them.
    const Size picture = getSpriteFrame()->getOriginalSize();
    _insets = {std::max(0.0f, middle.minX()), std::max(0.0f, middle.minY()),
               std::max(0.0f, picture.width - middle.maxX()), std::max(0.0f, picture.height - middle.maxY())};
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!getSpriteFrame()) {
        return;
    }
    const Size picture = getSpriteFrame()->getOriginalSize();
    const auto sourceXs = bandEdges(picture.width, _insets.left, _insets.right);
    // Bottom comes first, so row 0 is the lowest.
    const auto sourceYs = bandEdges(picture.height, _insets.bottom, _insets.top);
    const auto targetXs = bandEdges(getContentSize().width, _insets.left, _insets.right);
    const auto targetYs = bandEdges(getContentSize().height, _insets.bottom, _insets.top);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            drawPatch(renderer, toWorld, cell(sourceXs, sourceYs, column, row), cell(targetXs, targetYs, column, row));
        }
    }
}

Ref<Node> NineSliceSprite::cloneSelf() const {
    return makeRef<NineSliceSprite>(*this);
}

}  // namespace engine

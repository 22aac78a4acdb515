/*
 * Works out which part of a quad hides what lies beneath it, and what remains of other quads
 * around such a part. A hiding area comes from the material and the quad's picture, is clipped,
 * and is then shrunk by a margin. Cutting and hiding both rely on upright quads, whose corners run
 * bottom left, bottom right, top left, top right, so that the first and last corners alone fix
 * position and picture. Rectangles may come out empty or inverted, and the area test treats both
 * as nothing.
 */
#include "engine/render/Hiding.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine::hiding {

// Interpolates the texture coordinates linearly between the first and last corners: with x from 0
// to 100 and a texture x from 0 to 0.5, a cut at 50 gets 0.25. The colour is the first corner's,
// which is why the quad must have one colour throughout.
Quad cutOut(const Quad& quad, float x0, float x1, float y0, float y1) {
    const Vertex& from = quad[0];
    const Vertex& to = quad[3];
    const auto along = [](float at, float start, float end, float startValue, float endValue) {
        // A quad without extent along this axis would otherwise divide by zero.
        return start == end ? startValue : startValue + (at - start) / (end - start) * (endValue - startValue);
    };
    const auto vertexAt = [&](float x, float y) {
        return Vertex{{x, y},
                      {along(x, from.position.x, to.position.x, from.texCoord.x, to.texCoord.x),
                       along(y, from.position.y, to.position.y, from.texCoord.y, to.texCoord.y)},
                      from.color};
    };
    return {vertexAt(x0, y0), vertexAt(x1, y0), vertexAt(x0, y1), vertexAt(x1, y1)};
}

namespace {

Rect shrunk(const Rect& rect, float margin) {
    return {rect.minX() + margin, rect.minY() + margin, rect.size.width - 2 * margin, rect.size.height - 2 * margin};
}

/// The largest of a few parts of an upright quad, each the quad less a strip along one side, whose picture is opaque:
/// a picture with a ragged edge, such as a curtain, or one in an atlas with a clear rim, still hides what lies under
/// the rest of it. Empty if there is none.
Rect opaquePart(const Texture& texture, const Quad& quad) {
    // In rising order, so that the first part found opaque has lost the least.
    static constexpr std::array kTrimmedShares = {0.0F, 1.0F / 16, 1.0F / 8, 1.0F / 4};
    const Vertex& from = quad[0];
    const Vertex& to = quad[3];
    // Each part as shares of the quad's width and height, from its first corner.
    const auto partOf = [&](float fromX, float toX, float fromY, float toY) {
        const auto along = [](float start, float end, float share) { return start + (end - start) * share; };
        const Vec2 first(along(from.position.x, to.position.x, fromX), along(from.position.y, to.position.y, fromY));
        const Vec2 last(along(from.position.x, to.position.x, toX), along(from.position.y, to.position.y, toY));
        const Vec2 firstTex(along(from.texCoord.x, to.texCoord.x, fromX), along(from.texCoord.y, to.texCoord.y, fromY));
        const Vec2 lastTex(along(from.texCoord.x, to.texCoord.x, toX), along(from.texCoord.y, to.texCoord.y, toY));
        // A flipped picture or quad runs from high to low, so the corners are sorted before a
        // rectangle is made of them.
        const auto rectOf = [](Vec2 one, Vec2 other) {
            const auto [minX, maxX] = std::minmax(one.x, other.x);
            const auto [minY, maxY] = std::minmax(one.y, other.y);
            return Rect(minX, minY, maxX - minX, maxY - minY);
        };
        return std::pair(rectOf(first, last), rectOf(firstTex, lastTex));
    };
    // At a picture's edge, filtering blends in what lies beside it, which in an atlas may be clear: so each part also
    // keeps a pixel of the picture clear of every side.
    const auto insetOf = [](float fromTex, float toTex, float side) {
        // One pixel as a share of the picture's side: texture coordinates from 0 to 0.5 of a 512
        // pixel texture span 256 pixels, which gives 1/256. The cap of a quarter keeps at least
        // half of a picture only a few pixels wide, where two whole pixels could leave nothing.
        return std::min(0.25F, 1 / std::max(std::abs(toTex - fromTex) * side, 1.0F));
    };
    const float insetX = insetOf(from.texCoord.x, to.texCoord.x, texture.getSize().width);
    const float insetY = insetOf(from.texCoord.y, to.texCoord.y, texture.getSize().height);
    for (const float share : kTrimmedShares) {
        // The strip and the inset are not added up; the larger of the two counts. For the share 0
        // all four parts are therefore the same, the quad less its inset.
        const float startX = std::max(share, insetX);
        const float startY = std::max(share, insetY);
        for (const auto& [part, texCoords] :
             {partOf(startX, 1 - insetX, insetY, 1 - insetY), partOf(insetX, 1 - startX, insetY, 1 - insetY),
              partOf(insetX, 1 - insetX, startY, 1 - insetY), partOf(insetX, 1 - insetX, insetY, 1 - startY)}) {
            if (texture.isOpaqueWithin(texCoords)) {
                return part;
            }
        }
    }
    return {};
}

}  // namespace

// Compares the bounds of the four corners, so it also serves rotated quads, though one whose
// bounds merely reach into the area counts as inside. Touching along an edge is outside.
bool isOutside(const Quad& quad, const Rect& area) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return right <= area.minX() || left >= area.maxX() || top <= area.minY() || bottom >= area.maxY();
}

Rect boundsOf(std::span<const Quad> quads) {
    // Starting from a real corner rather than from zero keeps the origin out of the bounds.
    Vec2 low = quads.front().front().position;
    Vec2 high = low;
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad) {
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
            high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool isUpright(const Quad& quad) {
    // The comparisons are exact: a quad turned by the slightest angle fails, and is then neither
    // cut nor used to hide. A flipped picture still passes.
    const auto& [bottomLeft, bottomRight, topLeft, topRight] = quad;
    return bottomLeft.position.y == bottomRight.position.y && topLeft.position.y == topRight.position.y &&
           bottomLeft.position.x == topLeft.position.x && bottomRight.position.x == topRight.position.x &&
           bottomLeft.texCoord.y == bottomRight.texCoord.y && topLeft.texCoord.y == topRight.texCoord.y &&
           bottomLeft.texCoord.x == topLeft.texCoord.x && bottomRight.texCoord.x == topRight.texCoord.x &&
           std::all_of(quad.begin(), quad.end(),
                       [&quad](const Vertex& vertex) { return vertex.color == quad[0].color; });
}

// The strips below and above take the full width, those at the sides only the height between them,
// so no two pieces overlap and nothing blended is drawn twice. A quad from 0 to 10 both ways, with
// a hider from 2 to 6 across and 3 to 20 up, gives three pieces: all of the width up to 3, then 0
// to 2 and 6 to 10 from there to the top. The two must overlap, or the limits below would lie
// beyond the quad.
void cutAround(const Quad& quad, const Rect& hider, std::vector<Quad>& pieces) {
    const Rect whole = boundsOf({&quad, 1});
    const float left = std::max(whole.minX(), hider.minX());
    const float right = std::min(whole.maxX(), hider.maxX());
    const float bottom = std::max(whole.minY(), hider.minY());
    const float top = std::min(whole.maxY(), hider.maxY());
    if (bottom > whole.minY()) {
        pieces.push_back(cutOut(quad, whole.minX(), whole.maxX(), whole.minY(), bottom));
    }
    if (top < whole.maxY()) {
        pieces.push_back(cutOut(quad, whole.minX(), whole.maxX(), top, whole.maxY()));
    }
    if (left > whole.minX()) {
        pieces.push_back(cutOut(quad, whole.minX(), left, bottom, top));
    }
    if (right < whole.maxX()) {
        pieces.push_back(cutOut(quad, right, whole.maxX(), bottom, top));
    }
}

float areaOf(const Rect& rect) {
    // Each side is clamped by itself, since two negative sides would multiply to a positive area.
    return std::max(rect.size.width, 0.0F) * std::max(rect.size.height, 0.0F);
}

bool overlap(const Rect& first, const Rect& second) {
    return areaOf(first.intersection(second)) > 0;
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

Rect outside(const Rect& area, const Rect& hider) {
    const bool across = hider.minX() <= area.minX() && hider.maxX() >= area.maxX();
    const bool upright = hider.minY() <= area.minY() && hider.maxY() >= area.maxY();
    // A hider that spans the area neither way leaves an L, a U or a ring, which is not one
    // rectangle.
    if (!overlap(area, hider) || (!across && !upright)) {
        return area;
    }
    float left = area.minX();
    float right = area.maxX();
    float bottom = area.minY();
    float top = area.maxY();
    // Each limit is clamped to the opposite side, so a hider over the whole area leaves a width of
    // zero, not a negative one. A hider from -1 to 11 across and -1 to 4 up turns an area from 0
    // to 10 both ways into one from 4 to 10 up. A band through the middle meets no branch, as it
    // would leave two parts, and the area stays whole.
    if (upright && hider.minX() <= left) {
        left = std::min(hider.maxX(), right);
    } else if (upright && hider.maxX() >= right) {
        right = std::max(hider.minX(), left);
    } else if (across && hider.minY() <= bottom) {
        bottom = std::min(hider.maxY(), top);
    } else if (across && hider.maxY() >= top) {
        top = std::max(hider.minY(), bottom);
    }
    return {left, bottom, right - left, top - bottom};
}

Rect hidingArea(const Material& material, const Rect& clip, const Quad& quad) {
    // What a program of the material's own writes cannot be told from the texture and colour, so
    // such a quad hides nothing.
    if (material.program || !isUpright(quad)) {
        return {};
    }
    const Rect area = boundsOf({&quad, 1}).intersection(clip);
    if (areaOf(area) < kLeastHidingArea) {
        return {};
    }
    // Without blending, even transparent pixels overwrite what was there, so neither tint nor
    // texture matters.
    const bool replaces = material.blend == kNoBlend;
    const auto [left, right] = std::minmax(quad[0].texCoord.x, quad[3].texCoord.x);
    const auto [top, bottom] = std::minmax(quad[0].texCoord.y, quad[3].texCoord.y);
    const bool opaqueTint = material.blend == kAlphaBlend && quad[0].color.a == kOpaque;
    const bool covers =
        opaqueTint && (!material.texture || material.texture->isOpaqueWithin({left, top, right - left, bottom - top}));
    Rect hiding = area;
    if (!replaces && !covers) {
        if (!opaqueTint || !material.texture) {
            return {};
        }
        // The picture is not opaque throughout, but a large part of it may be. With a tint that is
        // not opaque, or another blend, no part could hide anything.
        hiding = opaquePart(*material.texture, quad).intersection(clip);
        if (areaOf(hiding) < kLeastHidingArea) {
            return {};
        }
    }
    // The size was tested before the margin is taken off: 128 by 128 passes and leaves 120 by 120.
    // A strip less than 8 wide comes out inverted, which counts as no area.
    return shrunk(hiding, kHiddenOverlap);
}

}  // namespace engine::hiding

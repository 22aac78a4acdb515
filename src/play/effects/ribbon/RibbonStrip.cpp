/*
 * Builds one side of a ribbon as a list of quads and writes them to a mesh. Each segment gives a
 * quad between the path and the edge, and the turn stored in the segment before decides how the
 * two are joined: by a fan, by a merged corner or not at all. Corner alphas are filled in once the
 * list is complete, because a quad's end takes its alpha from its successor. The list lasts until
 * the next build, so appendTo must come after it.
 */
#include "play/effects/ribbon/RibbonStrip.h"

#include <cmath>

using engine::Vec2;

namespace {

constexpr float kPathV = 0.5f;
constexpr int kFanStepDegrees = 30;
constexpr int kHalfTurnDegrees = 180;
/// The cosine of 45 degrees; the path turns by more at a sharp joint.
constexpr float kSharpCosine = 0.70710677f;

Vec2 directionOf(const RibbonSegment& segment) {
    return (segment.to - segment.from).normalized();
}

float middleU(const RibbonSegment& segment) {
    return (segment.startU + segment.endU) / 2;
}

/// Whether merged corners have pushed the quad's end across its start.
bool isFolded(const Cquad& quad) {
    // End corners on opposite sides of the start line have distances of opposite sign, so their
    // product is negative. Fans are exempt, as both their path corners are the same point.
    const auto& [startLeft, startRight, endLeft, endRight] = quad.corners;
    return !quad.isJoin &&
           PNDisPointToLine(endLeft, startLeft, startRight) * PNDisPointToLine(endRight, startLeft, startRight) < 0;
}

/// Adds the point where a folded quad's start and end cross.
void addCrossing(Cmesh& mesh, const Cquad& quad, Cv4 color) {
    const auto& [startLeft, startRight, endLeft, endRight] = quad.corners;
    const Vec2 crossing = getIntersectPointOfTwoLine(startLeft, startRight - startLeft, endLeft, endRight - endLeft);
    const float fromLeft = std::abs(PNDisPointToLine(crossing, startLeft, endLeft));
    // V runs half the texture across a strip, so a crossing 5 from the left side and 15 from the
    // right lies 0.5 * 5 / 20 = 0.125 past the left corner's V.
    const float across = fromLeft + std::abs(PNDisPointToLine(crossing, endRight, startRight));
    const Vec2 first = quad.texCoords[Cquad::StartLeft];
    color.a = quad.alpha;
    mesh.addVertex(
        crossing,
        {(first.x + quad.texCoords[Cquad::EndLeft].x) / 2, first.y + (across > 0 ? kPathV * fromLeft / across : 0)},
        color);
}

}  // namespace

// The two sides are mirror images: a left turn opens a gap on the right strip and makes the left
// strip's quads overlap. Keeping the corners by role, on the path or on the edge, lets the rest of
// the code serve both sides.
RibbonStrip::RibbonStrip(Side side)
    : _sweep(side == Side::Right ? 1 : -1),
      _edgeV(side == Side::Right ? 1 : 0),
      _outerTurn(side == Side::Right ? eTurnType_Left : eTurnType_Right),
      _innerTurn(side == Side::Right ? eTurnType_Right : eTurnType_Left),
      _startOnPath(side == Side::Right ? Cquad::StartLeft : Cquad::StartRight),
      _startOnEdge(side == Side::Right ? Cquad::StartRight : Cquad::StartLeft),
      _endOnPath(side == Side::Right ? Cquad::EndLeft : Cquad::EndRight),
      _endOnEdge(side == Side::Right ? Cquad::EndRight : Cquad::EndLeft) {}

Vec2 RibbonStrip::edgeOffset(const RibbonSegment& segment) const {
    return directionOf(segment).perpendicular() * (-_sweep * kWidth);
}

Cquad RibbonStrip::segmentQuad(const RibbonSegment& segment) const {
    const Vec2 offset = edgeOffset(segment);
    Cquad quad;
    quad.corners[_startOnPath] = segment.from;
    quad.corners[_startOnEdge] = segment.from + offset;
    quad.corners[_endOnPath] = segment.to;
    quad.corners[_endOnEdge] = segment.to + offset;
    quad.texCoords[_startOnPath] = {segment.startU, kPathV};
    quad.texCoords[_startOnEdge] = {segment.startU, _edgeV};
    quad.texCoords[_endOnPath] = {segment.endU, kPathV};
    quad.texCoords[_endOnEdge] = {segment.endU, _edgeV};
    quad.alpha = segment.alpha;
    return quad;
}

void RibbonStrip::build(std::span<const RibbonSegment> segments) {
    _quads.clear();
    const RibbonSegment* before = nullptr;
    for (const RibbonSegment& segment : segments) {
        Cquad quad = segmentQuad(segment);
        // The turn belongs to the joint where the segment before ends, so the first segment has
        // nothing to join.
        const eTurnType turn = before ? before->turn : eTurnType_End;
        if (turn == _outerTurn || turn == eTurnType_Back) {
            // The fan goes in ahead of the new segment's quad, which keeps the list in path order
            // for the corner alphas.
            addFan(*before, segment, false);
        } else if (turn == _innerTurn && directionOf(*before).dot(directionOf(segment)) < kSharpCosine) {
            // An inner turn of 60 degrees has a cosine of 0.5 and gets a cap; one of 30 degrees
            // has 0.87 and merges its corners below.
            addFan(*before, segment, true);
        } else if (turn == _innerTurn) {
            // No fan was added in this branch, so the last quad is still that of the segment
            // before. Both quads take the midpoint of their overlapping corners, and the reference
            // is done with before push_back can move the list.
            Vec2& previousCorner = _quads.back().corners[_endOnEdge];
            previousCorner = quad.corners[_startOnEdge] = (previousCorner + quad.corners[_startOnEdge]) / 2;
        }
        _quads.push_back(quad);
        before = &segment;
    }
    fillCornerAlphas();
}

/// A cap lies on the inner side of a turn and goes the long way round, so its first half turn is always taken.
void RibbonStrip::traceRim(Vec2 from, Vec2 to, bool isCap) {
    _rim.assign(1, from);
    for (int degrees = kFanStepDegrees; degrees < 2 * kHalfTurnDegrees; degrees += kFanStepDegrees) {
        const Vec2 spoke = from.rotated(_sweep * static_cast<float>(degrees));
        // A positive product means that the target lies less than a half turn ahead. A 100 degree
        // outer turn takes spokes at 30, 60 and 90 and stops at 120. A cap for the same angle
        // sweeps 260 degrees, and without the exemption it would stop at its first spoke.
        if (!(isCap && degrees <= kHalfTurnDegrees) && !(_sweep * spoke.cross(to) > 0)) {
            break;
        }
        _rim.push_back(spoke);
    }
    _rim.push_back(to);
}

void RibbonStrip::addFan(const RibbonSegment& before, const RibbonSegment& after, bool isCap) {
    const Vec2 center = before.to;
    traceRim(edgeOffset(before), edgeOffset(after), isCap);
    // The rim holds at least its two ends, so there is at least one step to divide by.
    const std::size_t steps = _rim.size() - 1;
    float rimLength = 0;
    for (std::size_t step = 0; step < steps; ++step) {
        rimLength += _rim[step].distance(_rim[step + 1]);
    }

    // The texture and the alpha run on from the middle of one segment, along the rim, to the middle of the next.
    const float halfBefore = before.from.distance(before.to) / 2;
    const float halfAfter = after.from.distance(after.to) / 2;
    // With U from 0 to 0.5 and 0.5 to 1 on two segments of length 100 and a rim of 100, this is
    // 0.5 / 200, and the rim runs from 0.375 to 0.625.
    const float uPerPoint = (middleU(after) - middleU(before)) / (halfBefore + rimLength + halfAfter);
    const float startU = middleU(before) + uPerPoint * halfBefore;
    const float endU = startU + uPerPoint * rimLength;
    // Half a segment of 50 and a rim of 100 give a third of the way: alphas 0.4 and 0.7 start the
    // rim at 0.5.
    const float startAlpha = engine::mix(before.alpha, after.alpha, halfBefore / (halfBefore + rimLength));
    const auto share = [steps](std::size_t step) { return static_cast<float>(step) / static_cast<float>(steps); };
    for (std::size_t step = 0; step < steps; ++step) {
        Cquad& quad = _quads.emplace_back();
        quad.isJoin = true;
        quad.alpha = engine::mix(startAlpha, after.alpha, share(step));
        for (const Cquad::Corner corner : {_startOnPath, _endOnPath}) {
            quad.corners[corner] = center;
            quad.texCoords[corner] = {before.endU, kPathV};
            // Set here, so that fillCornerAlphas leaves the centre alone and all quads of the fan
            // agree on it.
            quad.cornerAlpha[corner] = (before.alpha + after.alpha) / 2;
        }
        quad.corners[_startOnEdge] = center + _rim[step];
        quad.corners[_endOnEdge] = center + _rim[step + 1];
        quad.texCoords[_startOnEdge] = {engine::mix(startU, endU, share(step)), _edgeV};
        quad.texCoords[_endOnEdge] = {engine::mix(startU, endU, share(step + 1)), _edgeV};
    }
}

void RibbonStrip::fillCornerAlphas() {
    for (std::size_t index = 0; index < _quads.size(); ++index) {
        Cquad& quad = _quads[index];
        // Ending on the next quad's alpha makes the fade continuous; the last quad has no
        // successor and keeps its own.
        const float nextAlpha = index + 1 < _quads.size() ? _quads[index + 1].alpha : quad.alpha;
        for (std::size_t corner = 0; corner < quad.cornerAlpha.size(); ++corner) {
            if (quad.cornerAlpha[corner] == kUnsetValue) {
                quad.cornerAlpha[corner] = corner < Cquad::EndLeft ? quad.alpha : nextAlpha;
            }
        }
    }
}

void RibbonStrip::appendTo(Cmesh& mesh, Cv4 color) const {
    for (const Cquad& quad : _quads) {
        const std::size_t startLeft = mesh.positions.size();
        const std::size_t startRight = startLeft + 1;
        const std::size_t endRight = startLeft + 2;
        const std::size_t endLeft = startLeft + 3;
        // This order goes round the outline and must match the offsets above, which differ from
        // the order of the enum.
        for (const Cquad::Corner corner : {Cquad::StartLeft, Cquad::StartRight, Cquad::EndRight, Cquad::EndLeft}) {
            color.a = quad.cornerAlpha[corner];
            mesh.addVertex(quad.corners[corner], quad.texCoords[corner], color);
        }
        if (!isFolded(quad)) {
            mesh.addTriangle(startLeft, startRight, endRight);
            mesh.addTriangle(endRight, endLeft, startLeft);
            continue;
        }
        // Only the part on the path's side of the fold is drawn.
        const bool pathIsLeft = _startOnPath == Cquad::StartLeft;
        // The first index names the vertex that addCrossing is about to add, so nothing may add a
        // vertex in between.
        mesh.addTriangle(mesh.positions.size(), pathIsLeft ? endLeft : endRight, pathIsLeft ? startLeft : startRight);
        addCrossing(mesh, quad, color);
    }
}

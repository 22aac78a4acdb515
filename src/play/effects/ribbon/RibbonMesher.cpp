/*
 * Turns footprints into segments with turns, alphas and shares of the length, then has the left
 * and right strips build quads from the same segments and append them to one mesh. The shares and
 * the fading of a short ribbon need the total length, so they are settled in a second pass over
 * the segments.
 */
#include "play/effects/ribbon/RibbonMesher.h"

#include <algorithm>

namespace {

constexpr float kInvisibleUpToLength = 20;
constexpr float kOpaqueFromLength = 220;

eTurnType turnBetween(engine::Vec2 arriving, engine::Vec2 leaving) {
    const float cross = arriving.cross(leaving);
    if (cross != 0) {
        return cross > 0 ? eTurnType_Left : eTurnType_Right;
    }
    return arriving.dot(leaving) < 0 ? eTurnType_Back : eTurnType_Straight;
}

}  // namespace

void RibbonMesher::trace(std::span<const CfootPrint> footprints, float opacity) {
    _segments.clear();
    float length = 0;
    for (std::size_t index = 1; index < footprints.size(); ++index) {
        const CfootPrint& from = footprints[index - 1];
        const engine::Vec2 way = footprints[index].position - from.position;
        if (way.length() == 0) {
            continue;
        }
        if (!_segments.empty()) {
            // The turn at a joint needs the way that leaves it, so the last segment keeps
            // eTurnType_End.
            _segments.back().turn = turnBetween(_segments.back().to - _segments.back().from, way);
        }
        _segments.push_back({from.position, footprints[index].position, length, length + way.length(), from.alpha});
        length += way.length();
    }

    // A length of 120 gives 0.5, which then caps the opacity rather than multiplying it.
    const float grown = (length - kInvisibleUpToLength) / (kOpaqueFromLength - kInvisibleUpToLength);
    for (RibbonSegment& segment : _segments) {
        // Each segment is longer than 0, so the loop does not run when the total is 0.
        segment.startU /= length;
        segment.endU /= length;
        segment.alpha *= std::min(opacity, std::clamp(grown, 0.0f, 1.0f));
    }
}

void RibbonMesher::build(std::span<const CfootPrint> footprints, engine::Color color, Cmesh& mesh) {
    const Cv4 shares = Cv4::from(color);
    trace(footprints, shares.a);
    mesh.clear();
    for (RibbonStrip* strip : {&_left, &_right}) {
        strip->build(_segments);
        strip->appendTo(mesh, shares);
    }
}

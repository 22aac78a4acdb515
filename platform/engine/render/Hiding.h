#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/Geometry.h"
#include "engine/render/Renderer.h"

/// The plane geometry by which the renderer leaves out what lies wholly under opaque quads, and cuts a quad around the
/// part of it that is hidden. Positions are in design points of the world.
namespace engine::hiding {

/// Only quads at least this large, in design points, are worth hiding others or being cut around them.
constexpr float kLeastHidingArea = 128 * 128;
/// The most pieces that one quad is cut into around hiders.
constexpr std::size_t kMostPieces = 16;
/// Hidden edges stay under the hiding quad by this much, in design points, so that no rounding of the two, nor of a
/// clip to the pixels of a render texture as small as an eighth of the screen, can leave a gap.
constexpr float kHiddenOverlap = 4;

/// Whether the quad lies wholly outside `area`.
bool isOutside(const Quad& quad, const Rect& area);
/// The smallest upright rectangle that holds every corner of `quads`, which must not be empty.
Rect boundsOf(std::span<const Quad> quads);
/// A quad whose edges run along the axes, and whose picture does, with one colour throughout.
bool isUpright(const Quad& quad);
/// The part of an upright quad between x0 and x1 and between y0 and y1, with its picture where it was.
Quad cutOut(const Quad& quad, float x0, float x1, float y0, float y1);
/// Adds what of `quad` lies outside `hider` to `pieces`: up to four quads around it.
void cutAround(const Quad& quad, const Rect& hider, std::vector<Quad>& pieces);
/// Zero for an empty or inverted rectangle.
float areaOf(const Rect& rect);
/// Whether the two share some area.
bool overlap(const Rect& first, const Rect& second);
/// Whether `inner` lies wholly within `outer`.
bool holds(const Rect& outer, const Rect& inner);
/// What of `area` lies outside `hider`, where that is one rectangle: `hider` spans it across one way and covers one end
/// or all of it; otherwise the whole area.
Rect outside(const Rect& area, const Rect& hider);
/// Where a quad is sure to leave nothing of what lies under it; empty if that is nowhere worth knowing.
Rect hidingArea(const Material& material, const Rect& clip, const Quad& quad);

}  // namespace engine::hiding

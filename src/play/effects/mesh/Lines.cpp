/*
 * Computes signed distances and line intersections from cross products.
 */
#include "play/effects/mesh/Lines.h"

using engine::Vec2;

float PNDisPointToLine(Vec2 point, Vec2 a, Vec2 b) {
    return (b - a).normalized().cross(point - a);
}

Vec2 getIntersectPointOfTwoLine(Vec2 point1, Vec2 direction1, Vec2 point2, Vec2 direction2) {
    const float skew = direction1.cross(direction2);
    if (skew == 0) {
        return {kUnsetValue, kUnsetValue};
    }
    // From (0,0) along (1,0), against (2,-1) along (0,1), the factor is 2 / 1, giving (2,0).
    return point1 + direction1 * ((point2 - point1).cross(direction2) / skew);
}

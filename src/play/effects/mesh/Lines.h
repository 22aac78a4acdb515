#pragma once

#include "engine/Geometry.h"

/// Stands for "no such number".
inline constexpr float kUnsetValue = 1.7014117e38f;

/// The distance of `point` from the line through `a` and `b`; positive to the left of the way from `a` to `b`.
float PNDisPointToLine(engine::Vec2 point, engine::Vec2 a, engine::Vec2 b);

/// Where two lines meet; both coordinates are `kUnsetValue` when they are parallel.
engine::Vec2 getIntersectPointOfTwoLine(engine::Vec2 point1, engine::Vec2 direction1, engine::Vec2 point2,
                                        engine::Vec2 direction2);

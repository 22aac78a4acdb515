/*
 * Works out the trigonometry, clipping and transform inversion behind the vector, rectangle and
 * affine types. Angles come in as degrees and become radians only inside `fromDegrees`, on which
 * both kinds of rotation are built.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 Vec2::fromDegrees(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

float Vec2::length() const {
    return std::sqrt(dot(*this));
}

Vec2 Vec2::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : Vec2();
}

float Vec2::angleDegrees() const {
    return toDegrees(std::atan2(y, x));
}

// Adds the shares of this vector and its left-hand perpendicular, so the length is kept: (1, 0)
// turned by 90 becomes (0, 1).
Vec2 Vec2::rotated(float degrees) const {
    const Vec2 turn = fromDegrees(degrees);
    return *this * turn.x + perpendicular() * turn.y;
}

Vec3 Vec3::normalized() const {
    const float size = std::sqrt(x * x + y * y + z * z);
    return size > 0 ? Vec3{x / size, y / size, z / size} : Vec3();
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    // Spans 0..2 and 5..6 give left 5 and width max(0, 2 - 5) = 0, never a negative size.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Affine Affine::rotation(float clockwiseDegrees) {
    const Vec2 xAxis = Vec2::fromDegrees(-clockwiseDegrees);
    return {xAxis.x, xAxis.y, -xAxis.y, xAxis.x, 0, 0};
}

// Only edges that point left or down move the minimum corner. A 2 by 1 box at the origin, turned
// 90 clockwise, has across (0, -2) and up (1, 0), giving origin (0, -2) and size 1 by 2.
Rect Affine::bounds(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    const Vec2 across = Vec2(a, b) * rect.size.width;
    const Vec2 up = Vec2(c, d) * rect.size.height;
    return {corner.x + std::min(0.0f, across.x) + std::min(0.0f, up.x),
            corner.y + std::min(0.0f, across.y) + std::min(0.0f, up.y), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::inverse() const {
    constexpr float kOutOfReach = -1e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        return {0, 0, 0, 0, kOutOfReach, kOutOfReach};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine

#pragma once

// Lengths are design points. The origin is at the bottom left and y points up.

namespace engine {

inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

/// `from` at 0, `to` at 1; not clamped.
template <class T>
constexpr T mix(const T& from, const T& to, float share) {
    return from * (1 - share) + to * share;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any kind of number, so that `{column * 80, 0.5}` needs no casts.
    template <class X, class Y>
    requires requires(X a, Y b) { static_cast<float>(a * b); }
    constexpr Vec2(X newX, Y newY) : x(static_cast<float>(newX)), y(static_cast<float>(newY)) {}

    /// The unit vector at an angle counter-clockwise from +x.
    static Vec2 fromDegrees(float degrees);

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    /// Positive when `other` points to the left of this vector.
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    /// Turned a quarter counter-clockwise.
    constexpr Vec2 perpendicular() const { return {-y, x}; }
    float length() const;
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// Zero stays zero.
    Vec2 normalized() const;
    /// Counter-clockwise from +x, in -180..180.
    float angleDegrees() const;
    /// Turned counter-clockwise.
    Vec2 rotated(float degrees) const;
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr bool operator==(const Vec3&) const = default;

    /// Zero stays zero.
    Vec3 normalized() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    requires requires(W a, H b) { static_cast<float>(a * b); }
    constexpr Size(W newWidth, H newHeight)
        : width(static_cast<float>(newWidth)), height(static_cast<float>(newHeight)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 newOrigin, Size newSize) : origin(newOrigin), size(newSize) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }
    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const {
        return other.minX() <= maxX() && other.maxX() >= minX() && other.minY() <= maxY() && other.maxY() >= minY();
    }
    /// Has an empty size when the two do not meet.
    Rect intersection(const Rect& other) const;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Affine translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Affine scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
    static Affine rotation(float clockwiseDegrees);

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;
    /// Applies `first`, then this.
    constexpr Affine operator*(const Affine& first) const {
        return {a * first.a + c * first.b, b * first.a + d * first.b,        a * first.c + c * first.d,
                b * first.c + d * first.d, a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    /// A transform that flattens the plane has no inverse; the result then maps every point out of reach.
    Affine inverse() const;
};

}  // namespace engine

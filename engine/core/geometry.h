/*
 * Supplies the arithmetic for placing nodes and for carrying points between coordinate spaces.
 * Transforms are chained with operator*, undone with Inverse to bring a world point back to local
 * space, and applied to whole rectangles to get bounding boxes. Everything is a small value with
 * no shared state, and results are returned as new values.
 */
#pragma once
// Plain value types of the 2D world: points, sizes, rectangles, colours and affine
// transforms. Design coordinates: origin at the bottom left, y up, angles in degrees
// with positive rotation clockwise on screen.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Exact comparison without tolerance: two points that differ only by rounding are unequal.
    constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(Vec2 o) const { return !(*this == o); }
    float Length() const { return std::sqrt(x * x + y * y); }
    float DistanceTo(Vec2 o) const { return (*this - o).Length(); }
};

struct Size {
    float width = 0;
    float height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(Size o) const { return !(*this == o); }
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr float MinX() const { return origin.x; }
    constexpr float MinY() const { return origin.y; }
    constexpr float MaxX() const { return origin.x + size.width; }
    constexpr float MaxY() const { return origin.y + size.height; }
    constexpr float MidX() const { return origin.x + size.width / 2; }
    constexpr float MidY() const { return origin.y + size.height / 2; }
    // All four edges count as inside, so a point on the common edge of two neighbours is in both.
    // With a negative width or height no point is contained.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= MinX() && p.x <= MaxX() && p.y >= MinY() && p.y <= MaxY();
    }
    // Touching edges count: spans 0 to 10 and 10 to 20 intersect.
    constexpr bool Intersects(const Rect& o) const {
        return !(MaxX() < o.MinX() || o.MaxX() < MinX() || MaxY() < o.MinY() || o.MaxY() < MinY());
    }
};

struct Color3B {
    // White is the default because it is neutral when colours are multiplied.
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(Color3B o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(Color3B o) const { return !(*this == o); }
    static constexpr Color3B White() { return {255, 255, 255}; }
    static constexpr Color3B Black() { return {0, 0, 0}; }
    static constexpr Color3B Gray() { return {166, 166, 166}; }
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(Color3B c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(Color4B o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(Color4B o) const { return !(*this == o); }
};

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static AffineTransform Identity() { return {}; }
    static AffineTransform Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform Scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise on screen, which in y-up coordinates is a negative mathematical angle.
    static AffineTransform RotationClockwise(float degrees) {
        // For 90 degrees the angle is -pi/2, so cs is about 0 and sn is -1: Apply sends (1, 0) to
        // (0, -1), from right to down, which is clockwise with y up.
        float radians = -degrees * 3.14159265358979f / 180.0f;
        float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }

    // (this * other)(p) = this(other(p)): other is applied first.
    AffineTransform operator*(const AffineTransform& o) const {
        // Order matters: Translation(10, 0) * Scaling(2, 2) sends x = 3 to 16, while the opposite
        // product sends it to 26.
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    AffineTransform Inverse() const {
        float det = a * d - b * c;
        // A zero scale on either axis flattens the plane and cannot be undone; the identity is
        // returned, so points then pass through unchanged.
        if (det == 0) return Identity();
        float inv = 1.0f / det;
        // The last two terms are the inverted linear part applied to (-tx, -ty). For scale 2 and
        // tx = 10, det is 4, the new a is 0.5 and the new tx is -5, so 16 goes back to 3.
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    // The axis-aligned box around the transformed rectangle.
    Rect ApplyToRect(const Rect& r) const {
        // All four corners are needed, since rotation can make any of them the extreme one. A 10
        // by 4 rectangle at the origin, turned 90 degrees clockwise, spans x 0 to 4 and y -10 to
        // 0.
        Vec2 p[4] = {Apply({r.MinX(), r.MinY()}), Apply({r.MaxX(), r.MinY()}), Apply({r.MinX(), r.MaxY()}),
                     Apply({r.MaxX(), r.MaxY()})};
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const Vec2& q : p) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
    // True for moves, scales and mirrorings. A quarter turn also maps boxes to boxes but answers
    // false, because its b is -1.
    bool IsAxisAligned() const { return b == 0 && c == 0; }
};

}  // namespace engine

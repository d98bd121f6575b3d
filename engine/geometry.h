/*
 * Supplies the plain value types and design-screen constants that the engine's layout and touch
 * code calculates with. The types hold no shared state, and their equality compares floats
 * exactly, so computed values may need a tolerance.
 */
#pragma once
// Table coordinates: origin in the centre of the 640 × 1136 design screen, y upward, in design units.

#include <algorithm>

namespace Tavirone::Engine {

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec2 XY() const { return {x, y}; }
    friend bool operator==(Vec3, Vec3) = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    // Reads 0xRRGGBB and ignores higher bits; alpha comes separately. For example, 0xFF8000 gives
    // r = 1, g = 128 / 255 or about 0.502, and b = 0.
    static constexpr Color Rgb(int hex, float alpha = 1) {
        return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
    }
    friend bool operator==(Color, Color) = default;
};

// An axis-aligned box by centre and half sizes, like a collider's bounds.
struct Bounds {
    Vec2 center;
    Vec2 extents;
    float Left() const { return center.x - extents.x; }
    float Right() const { return center.x + extents.x; }
    float Bottom() const { return center.y - extents.y; }
    float Top() const { return center.y + extents.y; }
    bool Contains(Vec2 p) const { return p.x >= Left() && p.x <= Right() && p.y >= Bottom() && p.y <= Top(); }
    // Edges count as inside, so boxes that merely touch intersect: spans -10 to 10 and 10 to 30
    // meet at 10.
    bool Intersects(const Bounds& o) const {
        return Left() <= o.Right() && o.Left() <= Right() && Bottom() <= o.Top() && o.Bottom() <= Top();
    }
};

constexpr float DesignWidth = 640;
constexpr float DesignHeight = 1136;
constexpr float DesignAspect = DesignHeight / DesignWidth;  // 1.775

}  // namespace Tavirone::Engine

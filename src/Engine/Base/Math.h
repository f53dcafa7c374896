#pragma once

#include <glm/common.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Veltra {

// x points right and y up, on the screen too. Vectors start as zero; glm::length, glm::distance, glm::dot,
// glm::normalize and glm::mix work on them.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float RadiansPerDegree = Pi / 180;

/// NaN gives 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// Equal but for rounding.
inline bool IsAbout(float a, float b)
{
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-37f);
}

/// Channels from 0 to 1, with alpha not multiplied in.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

/// (x, y) is the corner at the bottom left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    /// Also true when a side is NaN.
    bool IsEmpty() const { return !(width > 0 && height > 0); }

    /// What the two have in common, with sides of at least 0.
    Rect Intersection(const Rect& other) const
    {
        const Vector2 min = glm::max(Min(), other.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }

    /// The left and bottom edges are inside, the other two are not.
    bool Contains(Vector2 point) const
    {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Veltra

// Vectors, rotations, colours and boxes.
//
// The world is left-handed: x points right, y up, and the camera looks along +z. Angles are in degrees.
// Screen coordinates are pixels from the bottom left.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string_view>

namespace engine {

// These start undefined, like a float: write `Vec3 position{0}` and `Quat rotation = NoRotation`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Turns about z, then about x, then about y.
Quat FromEuler(Vec3 degrees);
/// The angles for FromEuler, each from 0 to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that takes +z to `forward`, with +y as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = Up);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0F, 1.0F);
}

/// Where `value` lies from `from` (0) to `to` (1), clamped; 0 when the two are equal.
float InverseLerp(float from, float to, float value);

/// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Grey() { return {0.5F, 0.5F, 0.5F, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

/// Not clamped: `t` outside 0 to 1 goes on in a straight line.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Color Lerp(Color from, Color to, float t) {
    return Color::FromVec4(Lerp(from.ToVec4(), to.ToVec4(), t));
}

struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

    Vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Center() const { return (Min + Max) * 0.5F; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x < Max.x && point.y < Max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 Min{0};
    Vec3 Max{0};

    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size * 0.5F, center + size * 0.5F}; }

    Vec3 Size() const { return Max - Min; }
    Vec3 Extents() const { return Size() * 0.5F; }
    Vec3 Center() const { return (Min + Max) * 0.5F; }
    void Encapsulate(Vec3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vec3 Origin{0};
    /// A unit vector.
    Vec3 Direction = Forward;

    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

/// The points p with dot(Normal, p) == Offset.
struct Plane {
    /// A unit vector.
    Vec3 Normal = Up;
    float Offset = 0;

    static Plane Through(Vec3 point, Vec3 normal) {
        const Vec3 unit = Normalized(normal);
        return {unit, glm::dot(unit, point)};
    }

    /// How far along the ray it meets the plane; none if it runs alongside or away from it.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace engine

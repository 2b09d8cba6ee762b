/*
 * Builds rotations and takes them apart, and reads colours and ray hits. AngleAxis and
 * LookRotation pass their directions through Normalized, so one too short to use ends in
 * NoRotation instead of a division by zero. FromEuler and ToEuler depend on the same order of
 * turns and must change together.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

constexpr float ShortestDirection = 1e-5F;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector(0);
}

} // namespace

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The third column is where +z goes, and its y is -sin(x). Rounding can push that slightly
    // past 1, where asin would give NaN.
    Vec3 angles(std::asin(glm::clamp(-axes[2].y, -1.0F, 1.0F)), 0, 0);
    if (std::abs(axes[2].y) < 1 - ShortestDirection) {
        angles.y = std::atan2(axes[2].x, axes[2].z);
        angles.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, y and z turn about the same line.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // The angles so far lie between -180 and 180; -90 becomes 270.
    return glm::mod(glm::degrees(angles) + 360.0F, 360.0F);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return NoRotation;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    // Here `up` is zero or runs along z, so another axis takes its place: Up, or Forward when z
    // itself is steep.
    if (x == Vec3(0)) {
        x = Normalized(glm::cross(std::abs(z.y) < 0.5F ? Up : Forward, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    Vec4 channels(1);
    // The first step drops the '#', later ones two digits each. "#ff0000" fills three channels and
    // leaves alpha at the initial 1.
    for (int channel = 0; !(text = text.substr(channel == 0 ? 1 : 2)).empty(); ++channel) {
        unsigned byte = 0;
        // Both characters must be hex digits: "f-" stops after one and is refused.
        if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2) {
            return std::nullopt;
        }
        channels[channel] = static_cast<float>(byte) / 255;
    }
    return FromVec4(channels);
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(Normal, ray.Direction);
    if (approach == 0) {
        return std::nullopt;
    }
    // From height 2 straight down onto the plane y = 0, this is (0 - 2) / -1 = 2. A negative
    // result lies behind the origin.
    const float distance = (Offset - glm::dot(Normal, ray.Origin)) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace engine

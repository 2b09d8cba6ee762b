// Distances and rays against a swollen box.
#include "engine/physics/Piece.h"

#include <cmath>

namespace engine {
namespace {

constexpr float Tiny = 1e-6F;
constexpr float RayTolerance = 1e-3F;
constexpr int MaxRayAdvances = 32;

/// The shortest turn that takes the y axis onto a line; which way along the line does not matter.
Quat TurnOnto(Vec3 line) {
    const Vec3 axis = glm::normalize(line.y < 0 ? -line : line);
    return glm::normalize(Quat(1 + axis.y, axis.z, 0, -axis.x));
}

/// A point within the core leaves it through the nearest face.
Separation LeaveCore(Vec3 point, Vec3 halfExtents, float radius) {
    const Vec3 depth = halfExtents - glm::abs(point);
    int nearest = 0;
    for (int axis = 1; axis < 3; ++axis) {
        if (depth[axis] < depth[nearest]) {
            nearest = axis;
        }
    }
    Vec3 normal(0);
    normal[nearest] = point[nearest] < 0 ? -1 : 1;
    return {-depth[nearest] - radius, normal};
}

} // namespace

Separation SeparationFromCore(Vec3 point, Vec3 halfExtents, float radius) {
    const Vec3 outside = point - glm::clamp(point, -halfExtents, halfExtents);
    const float distance = glm::length(outside);
    if (distance < Tiny) {
        return LeaveCore(point, halfExtents, radius);
    }
    return {distance - radius, outside / distance};
}

Piece Piece::Sphere(Vec3 center, float radius) {
    return {.Center = center, .Radius = radius};
}

Piece Piece::Capsule(Vec3 from, Vec3 to, float radius) {
    const float length = glm::distance(from, to);
    if (length < Tiny) {
        return Sphere(from, radius);
    }
    return {(from + to) / 2.0F, TurnOnto(to - from), Vec3(0, length / 2, 0), radius};
}

Piece Piece::Box(Vec3 center, Quat rotation, Vec3 size) {
    return {center, rotation, glm::abs(size) / 2.0F, 0};
}

Piece Piece::Placed(Vec3 position, Quat rotation) const {
    return {position + rotation * Center, rotation * Rotation, HalfExtents, Radius};
}

Separation Piece::SeparationOf(Vec3 point) const {
    const Separation local =
        SeparationFromCore(glm::conjugate(Rotation) * (point - Center), HalfExtents, Radius);
    return {local.Distance, Rotation * local.Normal};
}

std::optional<float> Piece::Raycast(const Ray& ray) const {
    // The piece is convex, so the ray can always run on to the plane that touches its nearest point.
    float travelled = 0;
    for (int advance = 0; advance < MaxRayAdvances; ++advance) {
        const Separation separation = SeparationOf(ray.PointAt(travelled));
        if (separation.Distance < RayTolerance) {
            return advance > 0 ? std::optional(travelled) : std::nullopt;
        }
        const float approach = -glm::dot(separation.Normal, ray.Direction);
        if (approach < Tiny) {
            break;
        }
        travelled += separation.Distance / approach;
    }
    return std::nullopt;
}

} // namespace engine

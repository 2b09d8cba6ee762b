// The one convex shape that every collider is made of.
#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

/// How a point lies to the surface of a piece.
struct Separation {
    float Distance; ///< Negative inside the piece.
    Vec3 Normal;    ///< Of unit length, out of the piece.
};

/// A box swollen by a radius: a sphere has no extents, a capsule has one (along y), a plain box no radius.
struct Piece {
    Vec3 Center{0};
    Quat Rotation = NoRotation;
    Vec3 HalfExtents{0};
    float Radius = 0;

    static Piece Sphere(Vec3 center, float radius);
    static Piece Capsule(Vec3 from, Vec3 to, float radius);
    static Piece Box(Vec3 center, Quat rotation, Vec3 size);

    bool IsSphere() const { return HalfExtents == Vec3(0); }
    bool IsBox() const { return Radius == 0; }

    /// This piece, given relative to a pose, as seen from outside that pose.
    Piece Placed(Vec3 position, Quat rotation) const;

    Separation SeparationOf(Vec3 point) const;

    /// How far a ray runs before it enters the piece. One that starts inside misses.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// The separation of a point from a swollen box that lies unturned around the origin.
Separation SeparationFromCore(Vec3 point, Vec3 halfExtents, float radius);

} // namespace engine

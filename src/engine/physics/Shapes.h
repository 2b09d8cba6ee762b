// The kinds of collider. Sizes are in the object's own space and follow its scale.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;

class SphereCollider : public Collider {
public:
    explicit SphereCollider(Space space = Space::ThreeD) : Collider(space) {}

    Vec3 Center{0};
    float Radius = 0.5F;

    ENGINE_FIELDS_AFTER(Collider, Center, Radius)

private:
    std::vector<Piece> Pieces(Vec3 scale) const override;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Space space = Space::ThreeD) : Collider(space) {}

    Bounds Box() const { return Bounds::FromCenter(_center, _size); }
    void SetBox(Vec3 center, Vec3 size);

    ENGINE_FIELDS_AFTER(Collider, _center, _size)

private:
    std::vector<Piece> Pieces(Vec3 scale) const override;

    Vec3 _center{0};
    Vec3 _size{1};
};

/// A chain of capsules; with two points, a single one.
class PolylineCollider : public Collider {
public:
    explicit PolylineCollider(Space space = Space::ThreeD) : Collider(space) {}

    void SetLine(std::vector<Vec3> points, float radius);

    ENGINE_FIELDS_AFTER(Collider, _points, _radius)

private:
    std::vector<Piece> Pieces(Vec3 scale) const override;

    std::vector<Vec3> _points;
    float _radius = 0.5F;
};

/// Stands for a mesh that was swept along a line. Thin triangles would let fast balls through, so it
/// collides as the capsules of that line.
class MeshCollider final : public PolylineCollider {
public:
    /// Throws for a mesh that has no spine.
    void SetSharedMesh(const Asset<Mesh>& mesh);
};

/// A hollow cone without ends, from the origin up the y axis, built of staves like a barrel.
class TubeCollider final : public Collider {
public:
    /// On the inside.
    float BottomRadius = 1;
    float TopRadius = 1;
    float Height = 1;
    float Thickness = 0.5F;

    ENGINE_FIELDS_AFTER(Collider, BottomRadius, TopRadius, Height, Thickness)

private:
    std::vector<Piece> Pieces(Vec3 scale) const override;
};

class CircleCollider2D final : public SphereCollider {
public:
    CircleCollider2D() : SphereCollider(Space::TwoD) {}
};

class BoxCollider2D final : public BoxCollider {
public:
    BoxCollider2D() : BoxCollider(Space::TwoD) {}

    void SetBox(Vec2 offset, Vec2 size);
};

/// A closed outline, which keeps bodies on their side of it.
class PolygonCollider2D final : public PolylineCollider {
public:
    PolygonCollider2D() : PolylineCollider(Space::TwoD) {}

    void SetPath(const std::vector<Vec2>& outline);
};

} // namespace engine

/*
 * Turns the settings of each kind of collider into pieces, the swollen boxes of Piece.h, at a
 * given scale. Centres and points keep the sign of the scale, so a mirrored object has mirrored
 * colliders. Meshes and flat outlines are handed to SetLine as lines and so become chains of
 * capsules, and the setters end in Reshape so that a change takes effect.
 */
#include "engine/physics/Shapes.h"

#include "engine/core/Error.h"
#include "engine/render/Mesh.h"
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_COMPONENT(SphereCollider);
ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(PolylineCollider);
ENGINE_COMPONENT(MeshCollider);
ENGINE_COMPONENT(TubeCollider);
ENGINE_COMPONENT(CircleCollider2D);
ENGINE_COMPONENT(BoxCollider2D);
ENGINE_COMPONENT(PolygonCollider2D);

namespace {

constexpr int Staves = 14;
/// Of one stave. None then faces straight along x, so balls that arrive in a plane are steered out of it.
constexpr float StaveTwist = 0.3F;
constexpr float OutlineRadius = 0.05F;
/// So that a flat box has an inside for the bodies at z = 0.
constexpr float FlatBoxDepth = 1000;

} // namespace

std::vector<Piece> SphereCollider::Pieces(Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    // A piece has one radius, so the largest axis decides: a radius of 0.5 under a scale of (1, 2,
    // -3) becomes 1.5.
    return {Piece::Sphere(Center * scale, Radius * std::max({size.x, size.y, size.z}))};
}

void BoxCollider::SetBox(Vec3 center, Vec3 size) {
    _center = center;
    _size = size;
    Reshape();
}

std::vector<Piece> BoxCollider::Pieces(Vec3 scale) const {
    Vec3 size = _size * scale;
    if (InSpace() == Space::TwoD) {
        size.z = FlatBoxDepth;
    }
    return {Piece::Box(_center * scale, NoRotation, size)};
}

void BoxCollider2D::SetBox(Vec2 offset, Vec2 size) {
    BoxCollider::SetBox(Vec3(offset, 0), Vec3(size, 0));
}

void PolylineCollider::SetLine(std::vector<Vec3> points, float radius) {
    _points = std::move(points);
    _radius = radius;
    Reshape();
}

std::vector<Piece> PolylineCollider::Pieces(Vec3 scale) const {
    const Vec3 size = glm::abs(scale);
    // Here the smallest axis decides, so an uneven scale never makes the line thicker than it
    // would be along any axis.
    const float radius = _radius * std::min({size.x, size.y, size.z});
    std::vector<Piece> pieces;
    // Starts at the second point, so n points give n - 1 capsules, and a single point or none
    // gives no pieces.
    for (std::size_t i = 1; i < _points.size(); ++i) {
        pieces.push_back(Piece::Capsule(_points[i - 1] * scale, _points[i] * scale, radius));
    }
    return pieces;
}

void MeshCollider::SetSharedMesh(const Asset<Mesh>& mesh) {
    if (!mesh || !mesh->Spine()) {
        throw Error("The MeshCollider of '{}' needs a mesh that was swept along a line", gameObject().Path());
    }
    SetLine(mesh->Spine()->Points, mesh->Spine()->Radius);
}

void PolygonCollider2D::SetPath(const std::vector<Vec2>& outline) {
    std::vector<Vec3> points;
    // Runs one past the end to repeat the first corner: three corners give the points 0, 1, 2, 0
    // and so three sides. The test for empty also keeps the remainder from dividing by zero.
    for (std::size_t i = 0; !outline.empty() && i <= outline.size(); ++i) {
        points.emplace_back(outline[i % outline.size()], 0);
    }
    SetLine(std::move(points), OutlineRadius);
}

std::vector<Piece> TubeCollider::Pieces(Vec3 scale) const {
    const Vec3 bottom = Right * BottomRadius * scale.x;
    const Vec3 top = Right * TopRadius * scale.x + Up * Height * scale.y;
    const float thickness = Thickness * scale.x;
    const float degreesPerStave = 360.0F / Staves;

    // Tips the stave's y axis along the wall: from radius 1 to radius 2 over a height of 1, it
    // leans out by 45 degrees.
    const Quat lean = AngleAxis(-glm::degrees(std::atan2(top.x - bottom.x, top.y)), Forward);
    // The side of a regular polygon drawn around the wider end, about 0.46 for a radius of 1. At a
    // narrower end the staves overlap rather than leave gaps.
    const float width = 2 * std::max(bottom.x, top.x) * std::tan(glm::radians(degreesPerStave / 2));
    // Moved out by half its thickness, so that the inner face lies on the given radii.
    const Piece stave = Piece::Box((bottom + top) / 2.0F + lean * Right * (thickness / 2), lean,
                                   {thickness, glm::distance(bottom, top), width});
    std::vector<Piece> pieces;
    for (int i = 0; i < Staves; ++i) {
        pieces.push_back(stave.Placed(Vec3(0), AngleAxis((i + StaveTwist) * degreesPerStave, Up)));
    }
    return pieces;
}

} // namespace engine

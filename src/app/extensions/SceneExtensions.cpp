/*
 * Computes ground bounds, edge offsets, plane hits and blended placements for scene objects.
 * Bounds run from collider pieces through BoundsExtensions to a flat rectangle. The other
 * functions either write through the setters of the object they are given or return a new value.
 * Nothing is kept between calls.
 */
#include "app/extensions/SceneExtensions.h"

#include "app/extensions/VectorExtensions.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace Tolvane {

using engine::RectTransform;
using engine::Vec3;

engine::Rect GameObjectExtensions::GetBounds(const engine::GameObject& object) {
    std::vector<engine::Bounds> boxes;
    for (const engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>()) {
        for (const engine::Piece& piece : collider->WorldPieces()) {
            const glm::mat3 axes = glm::mat3_cast(piece.Rotation);
            // Taking the axes without their signs gives the reach of a turned box along each world
            // axis: a half extent of 1 along x, turned 45 degrees about y, reaches about 0.71 in x
            // and in z.
            const glm::mat3 reachOfAxes(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
            const Vec3 reach = reachOfAxes * piece.HalfExtents + piece.Radius;
            boxes.push_back({piece.Center - reach, piece.Center + reach});
        }
    }
    return BoundsExtensions::ToRectXZ(BoundsExtensions::GetBounds(boxes));
}

void RendererExtensions::PropertyBlock::ApplyTo(engine::MeshRenderer& renderer) const {
    // An unset colour or greyscale leaves the renderer's current one in place, whereas the texture
    // is passed on in every case.
    if (Color) {
        renderer.SetColor(*Color);
    }
    if (Greyscale) {
        renderer.SetGreyscale(*Greyscale);
    }
    renderer.SetTexture(Texture);
}

void RectTransformExtensions::SetLeft(RectTransform& rect, float left) {
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}

void RectTransformExtensions::SetRight(RectTransform& rect, float right) {
    // The offset is measured from the anchor towards larger x, so an inset of 10 is stored as -10.
    // SetTop turns its sign for the same reason.
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}

void RectTransformExtensions::SetTop(RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
}

void RectTransformExtensions::SetBottom(RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
}

Vec3 PlaneExtensions::GetInputPosition(const Plane& plane, const engine::Camera& camera, engine::Vec2 input) {
    const engine::Ray ray = camera.ScreenPointToRay(input);
    const float approach = glm::dot(ray.Direction, plane.Normal);
    const float height = glm::dot(ray.Origin, plane.Normal) + plane.Distance;
    // Solves dot(Origin + s * Direction, Normal) + Distance = 0 for s. From 10 above the ground
    // looking straight down, height is 10 and approach is -1, so s is 10. The zero test avoids a
    // division by zero.
    return ray.PointAt(approach == 0 ? 0 : -height / approach);
}

TransformData TransformData::Lerp(const TransformData& from, const TransformData& to, float t) {
    t = engine::Clamp01(t);
    // A quaternion and its negative are the same rotation. A negative dot product means the blend
    // would go the long way round, so the other sign is used.
    const engine::Quat nearer = glm::dot(from.Rotation, to.Rotation) < 0 ? -to.Rotation : to.Rotation;
    // Blending the four parts separately shortens the quaternion, so it is normalised to remain a
    // rotation.
    return {engine::Lerp(from.Position, to.Position, t),
            glm::normalize(engine::Lerp(from.Rotation, nearer, t))};
}

TransformData TransformExtensions::GetTransformData(const engine::Transform& transform) {
    return {transform.Position(), transform.Rotation()};
}

void TransformExtensions::Apply(engine::Transform& transform, const TransformData& data) {
    transform.SetPosition(data.Position);
    transform.SetRotation(data.Rotation);
}

} // namespace Tolvane

// Small operations on scene objects, their transforms and groups of their components.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

#include <optional>

namespace engine {
class Camera;
}

namespace Tolvane {

// A collection here is any range of pointers or Refs.

namespace GameObjectExtensions {

/// The ground (x and z) that the colliders on and below the object cover. With none, its minimum lies above
/// its maximum.
engine::Rect GetBounds(const engine::GameObject& object);

void SetActive(const auto& collection, bool value) {
    for (const auto& object : collection) {
        object->SetActive(value);
    }
}

template <class T>
T& GetOrAddComponent(engine::GameObject& object) {
    T* const component = object.GetComponent<T>();
    return component ? *component : object.AddComponent<T>();
}

} // namespace GameObjectExtensions

namespace BehaviourExtensions {

void SetEnabled(const auto& behaviours, bool enabled) {
    for (const auto& behaviour : behaviours) {
        behaviour->SetEnabled(enabled);
    }
}

} // namespace BehaviourExtensions

namespace RendererExtensions {

/// What a renderer may show in place of its material's own values.
struct PropertyBlock {
    std::optional<engine::Color> Color;
    std::optional<float> Greyscale;
    engine::Asset<engine::Texture> Texture;

    void ApplyTo(engine::MeshRenderer& renderer) const;
};

void SetPropertyBlock(const auto& renderers, const PropertyBlock& block) {
    for (const auto& renderer : renderers) {
        block.ApplyTo(*renderer);
    }
}

} // namespace RendererExtensions

/// Each moves one edge to a distance inside its anchor.
namespace RectTransformExtensions {

void SetLeft(engine::RectTransform& rect, float left);
void SetRight(engine::RectTransform& rect, float right);
void SetTop(engine::RectTransform& rect, float top);
void SetBottom(engine::RectTransform& rect, float bottom);

} // namespace RectTransformExtensions

/// The points p with dot(p, Normal) + Distance = 0.
struct Plane {
    engine::Vec3 Normal = engine::Up;
    float Distance = 0;
};

namespace PlaneExtensions {

/// The point of the plane under a pixel, even behind the camera; the ray's origin if it runs along the plane.
engine::Vec3 GetInputPosition(const Plane& plane, const engine::Camera& camera, engine::Vec2 input);

} // namespace PlaneExtensions

/// A placement in the world.
struct TransformData {
    engine::Vec3 Position{0};
    engine::Quat Rotation = engine::NoRotation;

    /// `t` is clamped to 0 to 1, and the rotation takes the shorter way.
    static TransformData Lerp(const TransformData& from, const TransformData& to, float t);
};

namespace TransformExtensions {

TransformData GetTransformData(const engine::Transform& transform);
void Apply(engine::Transform& transform, const TransformData& data);

} // namespace TransformExtensions
} // namespace Tolvane

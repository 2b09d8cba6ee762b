/*
 * Converts between a rectangle's own plane and the pixels of the screen, in both directions.
 * Without a camera, world x and y are taken as pixels; the shorter overloads look for the camera
 * on a WorldCanvas above the rectangle.
 */
#include "engine/canvas/CanvasSpace.h"

#include "engine/canvas/WorldCanvas.h"
#include "engine/render/Camera.h"

#include <limits>

namespace engine {
namespace {

constexpr float EdgeOn = 1e-5F;

const Camera* CameraOf(const RectTransform& rect) {
    const auto* const canvas = rect.gameObject().GetComponentInParent<WorldCanvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

} // namespace

Rect ScreenRect(const RectTransform& rect, const Camera* camera) {
    const auto [min, max] = rect.LocalRect();
    // Starts inside out, so that the first corner sets both ends. A turned rectangle yields the
    // upright box around it.
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
        const Vec3 world = rect.TransformPoint({corner, 0});
        const Vec2 pixel = camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world);
        area = {glm::min(area.Min, pixel), glm::max(area.Max, pixel)};
    }
    return area;
}

Rect ScreenRect(const RectTransform& rect) {
    return ScreenRect(rect, CameraOf(rect));
}

std::optional<Vec2> ScreenToLocal(const RectTransform& rect, Vec2 screenPoint, const Camera* camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, Forward};
    const Mat4& pose = rect.LocalToWorld();
    const Vec3 normal = glm::cross(Vec3(pose[0]), Vec3(pose[1]));
    const float facing = glm::dot(normal, ray.Direction);
    // Scaling the limit by the normal's length makes the test independent of the rectangle's size.
    // A rectangle scaled to nothing ends here too, before the division.
    if (std::abs(facing) <= EdgeOn * glm::length(normal)) {
        return std::nullopt;
    }
    const float distance = glm::dot(rect.Position() - ray.Origin, normal) / facing;
    // Behind the camera there is nothing to hit. Without one, the plane may lie on either side of
    // depth 0.
    if (camera && distance < 0) {
        return std::nullopt;
    }
    return Vec2(rect.InverseTransformPoint(ray.PointAt(distance)));
}

std::optional<Vec2> ScreenToLocal(const RectTransform& rect, Vec2 screenPoint) {
    return ScreenToLocal(rect, screenPoint, CameraOf(rect));
}

} // namespace engine

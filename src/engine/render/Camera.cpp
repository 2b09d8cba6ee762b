#include "engine/render/Camera.h"

#include "engine/render/Roster.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <ranges>

namespace engine {

ENGINE_COMPONENT(Camera);
ENGINE_COMPONENT(DirectionalLight);

const std::vector<Camera*>& Camera::All() {
    Roster<Camera>::SortBy(&Camera::Depth);
    return Roster<Camera>::Members();
}

const Camera* Camera::FrontmostSeeing(int layer) {
    for (const Camera* camera : All() | std::views::reverse) {
        if (camera->CullingMask.Contains(layer)) {
            return camera;
        }
    }
    return nullptr;
}

float Camera::Aspect() const {
    return Screen::Width() / Screen::Height();
}

Mat4 Camera::Pose() const {
    return glm::translate(Mat4(1), transform().Position()) * glm::mat4_cast(transform().Rotation());
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfView(NearClip);
    return Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                        : glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearClip, FarClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(transform().Rotation()) * (world - transform().Position());
    const bool isProjectable = Orthographic || local.z != 0;
    const Vec2 unit = isProjectable ? Vec2(local) / HalfView(local.z) : Vec2(0);
    return {(unit + 1.0f) / 2.0f * Screen::Size(), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 unit = Vec2(screen) / Screen::Size() * 2.0f - 1.0f;
    return transform().Position() + transform().Rotation() * Vec3(unit * HalfView(screen.z), screen.z);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 screen = WorldToScreenPoint(world);
    return {Vec2(screen) / Screen::Size(), screen.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, NearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, FarClip}) - origin)};
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable() {
    Roster<Camera>::Leave(*this);
}

Vec2 Camera::HalfView(float distance) const {
    const float height = Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
    return {height * Aspect(), height};
}

void DirectionalLight::OnEnable() {
    Roster<DirectionalLight>::Join(*this);
}

void DirectionalLight::OnDisable() {
    Roster<DirectionalLight>::Leave(*this);
}

} // namespace engine

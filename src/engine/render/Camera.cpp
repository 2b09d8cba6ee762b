/*
 * Lists the active cameras and lights, and converts points between the world and a camera's
 * picture. A camera is listed either for the screen or for textures, depending on its target, so a
 * change of target while listed takes it out and puts it back in. The conversions share HalfView,
 * the half size of the view at a given distance, and count LensShift in halves of the picture,
 * which keeps them in step with Projection. Through all of them z stays the distance in front of
 * the camera.
 */
#include "engine/render/Camera.h"

#include "engine/core/Error.h"
#include "engine/render/Roster.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <ranges>

namespace engine {

ENGINE_COMPONENT(Camera);
ENGINE_COMPONENT(DirectionalLight);

namespace {

/// Kept apart from the roster of cameras that draw on the screen.
struct TextureCameras {
    std::vector<Camera*> Members;
};

} // namespace

// Depth is a plain field that anyone may change, so the order is put right at each call.
const std::vector<Camera*>& Camera::All() {
    Roster<Camera>::SortBy(&Camera::Depth);
    return Roster<Camera>::Members();
}

const std::vector<Camera*>& Camera::IntoTextures() {
    return Engine::Get<TextureCameras>().Members;
}

// Walks backwards because the camera drawn last is in front. Cameras with a target texture are not
// considered.
const Camera* Camera::FrontmostSeeing(int layer) {
    for (const Camera* camera : All() | std::views::reverse) {
        if (camera->CullingMask.Contains(layer)) {
            return camera;
        }
    }
    return nullptr;
}

float Camera::Aspect() const {
    const Vec2 size = PictureSize();
    return size.x / size.y;
}

void Camera::SetTargetTexture(std::shared_ptr<Texture> texture) {
    // Checked before anything changes, so a refused texture leaves the camera as it was. Null
    // passes and returns the camera to the screen.
    if (texture && texture->PixelFormat() != Texture::Format::Drawn) {
        throw Error("The camera of '{}' can only draw into a texture made for drawing", gameObject().Path());
    }
    const bool isListed = IsActiveAndEnabled();
    if (isListed) {
        LeaveRoster();
    }
    _targetTexture = std::move(texture);
    if (isListed) {
        JoinRoster();
    }
}

Mat4 Camera::Pose() const {
    return glm::translate(Mat4(1), transform().Position()) * glm::mat4_cast(transform().Rotation());
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfView(NearClip);
    const Mat4 lens = Orthographic
                          ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip)
                          : glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearClip, FarClip);
    // Moved after the division by depth, so that the shift is the same at every distance.
    return glm::translate(Mat4(1), Vec3(LensShift, 0)) * lens;
}

// At 90 degrees on a picture of 200 by 100, the local point (2, 1, 2) has a half view of (4, 2),
// so unit (0.5, 0.5) and pixel (150, 75). In perspective a point at z 0 would divide by zero and
// gets the shifted middle instead. One behind the camera comes out mirrored, with a negative z.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(transform().Rotation()) * (world - transform().Position());
    const bool isProjectable = Orthographic || local.z != 0;
    const Vec2 unit = (isProjectable ? Vec2(local) / HalfView(local.z) : Vec2(0)) + LensShift;
    return {(unit + 1.0f) / 2.0f * PictureSize(), local.z};
}

// Undoes WorldToScreenPoint, so z must be the wanted distance: in perspective, z 0 gives the
// camera's own position for every pixel.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 unit = Vec2(screen) / PictureSize() * 2.0f - 1.0f - LensShift;
    return transform().Position() + transform().Rotation() * Vec3(unit * HalfView(screen.z), screen.z);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 screen = WorldToScreenPoint(world);
    return {Vec2(screen) / PictureSize(), screen.z};
}

// In an orthographic view the rays run parallel; in perspective they spread.
Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, NearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, FarClip}) - origin)};
}

void Camera::OnEnable() {
    JoinRoster();
}

void Camera::OnDisable() {
    LeaveRoster();
}

void Camera::JoinRoster() {
    if (_targetTexture) {
        Engine::Get<TextureCameras>().Members.push_back(this);
    } else {
        Roster<Camera>::Join(*this);
    }
}

// An orthographic view is equally large at any distance, while 60 degrees at distance 10 give a
// half height of about 5.77.
Vec2 Camera::HalfView(float distance) const {
    const float height = Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
    return {height * Aspect(), height};
}

// Tries both lists, so it works whatever the target is, and does nothing for a camera in neither.
void Camera::LeaveRoster() {
    Roster<Camera>::Leave(*this);
    std::erase(Engine::Get<TextureCameras>().Members, this);
}

Vec2 Camera::PictureSize() const {
    return _targetTexture ? Vec2(_targetTexture->Width(), _targetTexture->Height()) : Screen::Size();
}

void DirectionalLight::OnEnable() {
    Roster<DirectionalLight>::Join(*this);
}

void DirectionalLight::OnDisable() {
    Roster<DirectionalLight>::Leave(*this);
}

} // namespace engine

/*
 * Copies the camera's whole rotation, not a direction towards it; while no camera sees the layer,
 * the last rotation stays.
 */
#include "engine/canvas/FaceCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(FaceCamera);

void FaceCamera::LateUpdate() {
    if (const Camera* const camera = Camera::FrontmostSeeing(gameObject().Layer())) {
        transform().SetRotation(camera->transform().Rotation());
    }
}

} // namespace engine

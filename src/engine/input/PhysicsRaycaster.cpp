/*
 * Finds the collider under a screen point by sending the camera's ray through Physics, and offers
 * the result to Input while enabled.
 */
#include "engine/input/PhysicsRaycaster.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"

namespace engine {

ENGINE_COMPONENT(PhysicsRaycaster);

std::optional<PointerHit> PhysicsRaycaster::Raycast(Vec2 screenPoint) const {
    // The camera sits on the same object. While it is disabled this raycaster stays registered but
    // hits nothing.
    const auto& camera = gameObject().RequireComponent<Camera>();
    if (!camera.IsActiveAndEnabled()) {
        return std::nullopt;
    }
    const std::optional<RaycastHit> hit =
        Engine::Get<Physics>().Raycast(camera.ScreenPointToRay(screenPoint), EventMask);
    if (!hit) {
        return std::nullopt;
    }
    // The order keeps only the whole part of Depth, so hits from cameras that share it are ranked
    // by distance.
    return PointerHit{&hit->Target->gameObject(), PointerHit::Surface::World, static_cast<int>(camera.Depth),
                      hit->Distance};
}

void PhysicsRaycaster::OnEnable() {
    Input::Current().AddRaycaster(this);
}

void PhysicsRaycaster::OnDisable() {
    Input::Current().RemoveRaycaster(this);
}

} // namespace engine

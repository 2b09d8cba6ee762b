// Lets the finger press colliders.
#pragma once

#include "engine/input/Raycaster.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace engine {

/// On a camera: a press that no canvas takes goes to the nearest 3D collider under it on these layers.
class PhysicsRaycaster : public Component, public IRaycaster {
public:
    LayerMask EventMask = LayerMask::Everything();

    std::optional<PointerHit> Raycast(Vec2 screenPoint) const override;

    ENGINE_FIELDS_AFTER(Component, EventMask)

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

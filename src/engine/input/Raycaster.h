// How the canvases and the world say what lies under a point of the screen.
#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace engine {

class GameObject;

struct PointerHit {
    /// From back to front: a hit on a later surface blocks all earlier ones.
    enum class Surface { World, WorldCanvas, ScreenCanvas };

    GameObject* Target = nullptr;
    Surface On = Surface::World;
    /// Among hits on one kind of surface the highest order wins, and then the nearest.
    int Order = 0;
    float Distance = 0;
};

/// Takes part from Input::AddRaycaster on.
class IRaycaster {
public:
    virtual ~IRaycaster() = default;
    virtual std::optional<PointerHit> Raycast(Vec2 screenPoint) const = 0;
};

} // namespace engine

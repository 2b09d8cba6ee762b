// The root of an interface or a label that stands in the world.
#pragma once

#include "engine/input/Raycaster.h"
#include "engine/render/Drawable.h"

namespace engine {

/// Drawn flat in its object's plane by the cameras that see its layer. It takes a press before colliders do,
/// and after every canvas on the screen.
class WorldCanvas : public FlatRenderer, public IRaycaster {
public:
    /// The frontmost camera that sees it, or null.
    const Camera* EventCamera() const;

    void Paint(DrawList& list, const Camera& camera) override;
    std::optional<PointerHit> Raycast(Vec2 screenPoint) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
